#include "evaluation/item_setting_logic.h"

#include <cmath>

#include "catalogue/item_pictures.h"
#include "evaluation/combat_power.h"
#include "evaluation/item_browser.h"
#include "storage/item_setting_ui_base.h"

namespace temset {
namespace {

constexpr int kSlotPictureSize = 80;
constexpr int kBrowserPictureSize = 130;

Color Rgba255(float r, float g, float b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace

ItemSettingLogic::ItemSettingLogic(const Resources& resources)
    : setOptionPrefabs(LoadSetCardTemplates(resources)),
      uiMask(resources.FindSprite(kUiMaskSpritePath).value_or(SpriteInfo{{}, 1, 1})),
      resources_(resources),
      noneColor(Rgba255(0, 0, 0, 0)),
      rareColor(Rgba255(124, 230, 255, 255)),
      epicColor(Rgba255(162, 9, 248, 255)),
      uniqueColor(Rgba255(255, 243, 0, 255)),
      legendaryColor(Rgba255(179, 255, 26, 255)) {}

std::string ItemSettingLogic::GetCombatPower() {
  return CombatPowerText(itemSettingData, setOptionPrefabs);
}

void ItemSettingLogic::ResizeImage(Image& rT, const SpriteInfo& _sprite, int wh) {
  const float w = _sprite.width, h = _sprite.height;
  const float side = static_cast<float>(wh);
  // A picture without a usable size (none shipped, or a broken file) fills the square.
  if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) {
    rT.SetSize(side, side);
    return;
  }
  if (w > h)
    rT.SetSize(side, side / w * h);
  else
    rT.SetSize(side / h * w, side);
}

void ItemSettingLogic::SetColorForPotential(Image& _image, OptionGrade _upPotentialGrade,
                                            OptionGrade _downPotentialGrade) const {
  const auto either = [&](OptionGrade g) { return _upPotentialGrade == g || _downPotentialGrade == g; };
  if (either(OptionGrade::Legendary))
    _image.SetColor(legendaryColor);
  else if (either(OptionGrade::Unique))
    _image.SetColor(uniqueColor);
  else if (either(OptionGrade::Epic))
    _image.SetColor(epicColor);
  else if (either(OptionGrade::Rare))
    _image.SetColor(rareColor);
  else
    _image.SetColor(noneColor);
}

void ItemSettingLogic::DrawItem(Image& icon, Image& frame, const Item& item) const {
  const SpriteInfo sprite = ItemSprite(resources_, item);
  icon.SetSprite(sprite.source);
  ResizeImage(icon, sprite, kSlotPictureSize);
  SetColorForPotential(frame, item.upPotentialGrade, item.downPotentialGrade);
}

void ItemSettingLogic::SetItems(ItemSettingData _itemSettingData, std::array<EquipmentSlot, 25>& _itemImages,
                                Container& _inventoryTr, const std::string& _path) {
  SetItems(std::move(_itemSettingData), _path);

  static_assert(kSlotCount == 25, "one slot image per equipment slot");
  for (std::size_t k = 0; k < _itemImages.size(); ++k) {
    EquipmentSlot& slot = _itemImages[k];
    const Item& item = itemSettingData.items[k];
    if (item.type == ItemType::NULL_) {
      // The mask takes no room: an empty slot looks like one that never held an item (its own box and kind
      // caption), not like the outline of the item it held last.
      slot.picture.SetSprite(uiMask.source);
      slot.picture.SetSize(0, 0);
      SetColorForPotential(slot.frame, OptionGrade::None, OptionGrade::None);
    } else {
      DrawItem(slot.picture, slot.frame, item);
    }
  }

  // Entries are kept when the inventory shrinks, so each one keeps the tap action of its own position.
  // The grid hears of the whole inventory at once.
  Container::Batch batch(_inventoryTr);
  const std::vector<Item>& inventory = itemSettingData.Inventory;
  const std::size_t made = _inventoryTr.childCount();
  for (std::size_t j = made; j < inventory.size(); ++j) {
    Entry& entry = _inventoryTr.Instantiate(inventoryButtonPrefab);
    entry.onClick = [ui = itemSettingUI, index = static_cast<int>(j)] {
      if (ui) ui->TurnOnInventoryItemInfo(index);
    };
  }
  for (std::size_t j = 0; j < _inventoryTr.childCount(); ++j) {
    Entry& entry = _inventoryTr.GetChild(j);
    if (j >= inventory.size()) {
      entry.SetActive(false);
      continue;
    }
    entry.SetActive(true);
    if (entry.images.size() >= 2) DrawItem(*entry.images[0], *entry.images[1], inventory[j]);
  }
}

void ItemSettingLogic::SearchItems(ItemType _itemType, Container& tr, int _cell, BrowserOrder order) {
  // Only kinds with a list of their own are browsed; anything else (a secondary-weapon kind, a value
  // from outside the enumeration) browses an empty list.
  const std::vector<BrowserRow> rows = BrowserRows(*this, _itemType, _cell, order);
  const int level = itemSettingData.plusStat.Level;

  Container::Batch batch(tr);
  for (std::size_t i = 0; i < tr.childCount(); ++i) {
    Entry& entry = tr.GetChild(i);
    ItemButtonCTR* button = ItemButtonOf(entry);
    if (i >= rows.size()) {
      if (button) button->reqClassGroup = CharacterClassGroup::Fail;
      continue;
    }
    const Item& item = *rows[i].item;
    if (button) {
      button->itemType = _itemType;
      button->reqClassGroup = item.reqClassGroup;
      button->reqClass = item.reqClass;
      button->cell = _cell;
      button->index = rows[i].index;
    }
    if (!entry.images.empty()) {
      // The browsed kind's folder, so the whole secondary-weapon list comes from one folder.
      const SpriteInfo sprite = ItemSprite(resources_, Item(_itemType, item.name));
      entry.images[0]->SetSprite(sprite.source);
      ResizeImage(*entry.images[0], sprite, kBrowserPictureSize);
    }
    const auto label = [&entry](std::size_t k) { return k < entry.labels.size() ? entry.labels[k].get() : nullptr; };
    if (Label* name = label(0)) name->SetText(item.name);
    if (Label* lev = label(1)) {
      lev->SetText(std::to_string(item.reqLev) + "Lv");
      // Above the character's level the item is still offered, marked.
      lev->SetColor(item.reqLev > level ? kLevelAboveColor : kLevelColor);
    }
    if (Label* set = label(2)) {
      set->SetText(SetLineText(item));
      set->SetColor(kDimLineColor);
    }
    if (Label* power = label(3)) {
      const auto& change = rows[i].change;
      power->SetText(PowerChangeText(change));
      power->SetColor(!change || *change == 0 ? kDimLineColor : *change > 0 ? kGainColor : kLossColor);
    }
  }
}

void ItemSettingLogic::DisplayCertainItem(CharacterClassGroup _classGroup, Container& tr, std::string_view nameQuery) {
  const bool takesHybrid = _classGroup == CharacterClassGroup::Thief || _classGroup == CharacterClassGroup::Pirate;
  Container::Batch batch(tr);
  for (std::size_t i = 0; i < tr.childCount(); ++i) {
    Entry& entry = tr.GetChild(i);
    const ItemButtonCTR* button = ItemButtonOf(entry);
    const CharacterClassGroup g = button ? button->reqClassGroup : CharacterClassGroup::Fail;
    const std::string_view name = entry.labels.empty() ? std::string_view() : entry.labels[0]->text();
    // An entry that stands for no item stays hidden even if Fail itself is asked for.
    entry.SetActive(g != CharacterClassGroup::Fail &&
                    (g == _classGroup || (takesHybrid && g == CharacterClassGroup::Hybrid)) &&
                    NameMatches(name, nameQuery));
  }
}

}  // namespace temset
