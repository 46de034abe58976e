#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalogue/item_dictionary.h"
#include "evaluation/equipment_slot.h"
#include "evaluation/item_button_ctr.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/slots.h"
#include "model/enums.h"
#include "platform/resources.h"
#include "platform/widgets.h"
#include "storage/item_setting_data.h"

namespace temset {

class ItemSettingUIBase;
class SettingHistory;

// Holds the item setting being edited and the path of its file while it is open, draws the equipment
// window and fills the item browser from the catalogue.
class ItemSettingLogic {
 public:
  // Builds the catalogue and reads the set cards; `resources` supplies the pictures and must outlive this
  // object.
  explicit ItemSettingLogic(const Resources& resources);
  ItemSettingLogic(const Resources&&) = delete;

  // The set cards that both the combat power and the set-effect screen count with.
  SetOptionPrefabs setOptionPrefabs;
  // Opens the detail panel on an inventory item when its entry is tapped; may stay null.
  ItemSettingUIBase* itemSettingUI = nullptr;
  // The undo steps of the open setting, which every applied change adds to; may stay null (no undo).
  SettingHistory* history = nullptr;
  EntryTemplate itemButtonPrefab = kItemButtonPrefab;
  // Image 0 the icon, image 1 its potential frame.
  EntryTemplate inventoryButtonPrefab{0, 2};
  SpriteInfo uiMask;

  // Makes the setting current and draws the 25 slots and the inventory.
  void SetItems(ItemSettingData _itemSettingData, std::array<EquipmentSlot, 25>& _itemImages, Container& _inventoryTr,
                const std::string& _path);
  // Makes the setting current without drawing anything.
  void SetItems(ItemSettingData _itemSettingData, const std::string& _path) {
    itemSettingData = std::move(_itemSettingData);
    curPath = _path;
  }
  ItemSettingData& GetItemSettingData() { return itemSettingData; }
  const ItemSettingData& GetItemSettingData() const { return itemSettingData; }
  const std::string& GetCurPath() const { return curPath; }
  const Resources& resources() const { return resources_; }

  // Fills the browser's entries with the catalogue list of `_itemType` in `order`; `_cell` is the empty slot
  // the browser was opened from, for which each entry also says what the item would do there. Shows and
  // hides nothing: DisplayCertainItem follows.
  void SearchItems(ItemType _itemType, Container& tr, int _cell = -1,
                   BrowserOrder order = BrowserOrder::LevelThenName);
  // Shows the entries of the class group whose names the search keeps (an empty query keeps all).
  void DisplayCertainItem(CharacterClassGroup _classGroup, Container& tr, std::string_view nameQuery = {});

  // Fits the picture into a `wh` square, keeping its shape.
  static void ResizeImage(Image& rT, const SpriteInfo& _sprite, int wh);
  // The frame takes the colour of the higher of the two potential grades.
  void SetColorForPotential(Image& _image, OptionGrade _upPotentialGrade, OptionGrade _downPotentialGrade) const;

  static ItemType TypeFromIndex(int i) { return temset::TypeFromIndex(i); }
  static int IndexFromType(ItemType _type) { return temset::IndexFromType(_type); }

  // The combat power of the open setting, computed from scratch, as the text to show.
  std::string GetCombatPower();

 private:
  void DrawItem(Image& icon, Image& frame, const Item& item) const;

  const Resources& resources_;
  ItemSettingData itemSettingData;
  std::string curPath;

 public:
  ItemDictionary itemDictionary;

 private:
  Color noneColor, rareColor, epicColor, uniqueColor, legendaryColor;
};

}  // namespace temset
