#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "storage/item_setting_data.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// Keeps one JSON file per item setting in the data folder and the list of saved settings on screen.
class ISFileManager {
 public:
  ISFileManager(std::string dataFolder, Container& contentTr, PopUpSink& popUps);

  ItemSettingUIBase* itemSettingUI = nullptr;
  EntryTemplate settingButtonPrefab{2, 0};
  // The wall clock: the listing's index vouches only for files left alone for a while before it.
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;

  // Lists every setting of the folder (its "*.json" files) under its file's name, and clears what cut-off
  // saves left; no other file is touched or counted. Files that cannot be read are kept, logged and
  // counted in one pop-up. Returns the path of every setting file, readable or not. A folder that cannot
  // be made or read is logged, said in a pop-up and lists nothing. A file that is as it was at an earlier
  // listing (ListingIndex, "<folder>.listing") lists as it did then without being read again.
  std::vector<std::string> LoadItemSettingsFromFile();
  bool CreateISToJson(ItemSettingData _itemSettingData);
  // Completes the record in place and replaces its file; false (with a pop-up) when the write failed.
  // Changes to the open setting come through SettingChanges, which shows the combat power after it.
  bool SaveIs(ItemSettingData& _itemSettingData, const std::string& _path);
  // Deletes the file, then its entry and key; when the file stays, so do they (with a pop-up): false.
  bool DeleteCurFile(const std::string& _path);
  // The setting of the file, named after the file (a stored name that differs is logged once and
  // replaced: the next save writes the file's name).
  std::optional<ItemSettingData> GetItemSettingData(const std::string& _path);

  const std::string& folder() const { return folder_; }
  std::size_t listedCount() const { return settingMap.size(); }

  // A name that can be a file of the folder and nothing else; empty when it can, else the message.
  static std::string_view CheckSettingName(std::string_view name);
  // The name of the setting a file holds: its file name without ".json", made valid UTF-8.
  static std::string SettingNameOf(std::string_view path);

 private:
  friend class ItemSettingObject;
  void AddEntry(const std::string& path, const std::string& settingName, CharacterClass charaacterClass);
  bool Write(ItemSettingData& data, const std::string& path);

  std::string folder_;
  Container& contentTr;
  PopUpSink& popUps_;
  std::map<std::string, Entry*> settingMap;
};

}  // namespace temset
