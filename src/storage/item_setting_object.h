#pragma once

#include <string>

#include "platform/widgets.h"
#include "storage/item_setting_data.h"

namespace temset {

class ISFileManager;

// One entry of the saved-settings list: name and class of the setting; a tap opens it.
class ItemSettingObject : public EntryBehaviour {
 public:
  ItemSettingObject(Entry& entry, ISFileManager& fileManager);
  // The file and what the list shows of its setting.
  void SetItemSettingData(const std::string& _path, const std::string& _settingName, CharacterClass _charaacterClass);
  void ShowItemSetting();
  const std::string& path() const { return path_; }

 private:
  Label* nameText;
  Label* classText;
  std::string path_;
  ISFileManager& fileManager_;
};

}  // namespace temset
