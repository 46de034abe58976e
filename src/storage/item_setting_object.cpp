#include "storage/item_setting_object.h"

#include "model/my_extension.h"
#include "storage/is_file_manager.h"

namespace temset {

ItemSettingObject::ItemSettingObject(Entry& entry, ISFileManager& fileManager)
    : nameText(entry.labels.at(0).get()), classText(entry.labels.at(1).get()), fileManager_(fileManager) {}

void ItemSettingObject::SetItemSettingData(const std::string& _path, const std::string& _settingName,
                                           CharacterClass _charaacterClass) {
  path_ = _path;
  nameText->SetText(_settingName);
  classText->SetText(std::string(MyExtension::ToFriendlyString(_charaacterClass)));
}

void ItemSettingObject::ShowItemSetting() {
  ItemSettingUIBase* ui = fileManager_.itemSettingUI;
  if (ui == nullptr) return;
  // Read before changing the headings, so a file broken since the listing leaves the screen as it was.
  auto record = fileManager_.GetItemSettingData(path_);
  if (!record) return;
  ui->SetSettingName(nameText->text(), classText->text());
  ui->TurnOnItemSetting(std::move(*record), path_);
  ui->SetPlusStatTexts();
  ui->ShowCombatPower();
}

}  // namespace temset
