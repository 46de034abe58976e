/*
 * Resolves a remembered source (kind, index, owned or catalogue, inventory or equipped) to a live
 * item and fills the detail panel from it. Init stores the source, refreshes the star force stats
 * and then draws the item or the empty state; InfoUpdate and RedrawSameItem replay it with the
 * same source. The selector's handler shows the chosen enhancement panel and has its manager
 * refresh for the current item. Managers are attached after construction, so each is checked for
 * null before use.
 */
#include "enhancement/item_info.h"

#include "catalogue/item_pictures.h"
#include "enhancement/additional_manager.h"
#include "enhancement/spell_manager.h"
#include "enhancement/cube_manager.h"
#include "enhancement/exceptional_manager.h"
#include "enhancement/growth_manager.h"
#include "enhancement/soul_manager.h"
#include "enhancement/star_force_manager.h"
#include "enhancement/item_info_texts.h"
#include "rules/star_force_rules.h"
#include "rules/star_force_stats.h"
#include "model/my_extension.h"
#include "platform/log.h"

namespace temset {
namespace {

constexpr int kPictureSize = 200;
constexpr std::string_view kStarForceStarColor = "<color=#FFE400>";
constexpr std::string_view kAmazingStarColor = "<color=#00FFFD>";
// Its set's name goes before the name of a Zero weapon; the Genesis weapon's own name says enough.
constexpr std::string_view kGenesisZeroWeapon = "제네시스 라즐리";

// Rows that every item shows: the stat rows, the exceptional lines and the soul come and go.
bool AlwaysShown(InfoRowKind kind) {
  return kind == InfoRowKind::Fixed || kind == InfoRowKind::Heading || kind == InfoRowKind::Line;
}

}  // namespace

ItemInfo::ItemInfo(ItemSettingLogic& itemSettingLogic, ISFileManager& fileManager, ItemSettingUIBase& uiManager,
                   PanelStack& panelStack, PopUpSink& popUps, ItemInfoWidgets& widgets)
    : itemSettingLogic(itemSettingLogic),
      fileManager(fileManager),
      uiManager(uiManager),
      panelStack(panelStack),
      popUps(popUps),
      widgets(widgets),
      impossibleColor("<color=#D21F1F>"),
      noneColor("<color=#000000>"),
      rareColor("<color=#7CE6FF>"),
      epicColor("<color=#A209F8>"),
      uniqueColor("<color=#FFF300>"),
      legendaryColor("<color=#B3FF1A>") {
  // Captions do not depend on the item, so they are written once here and the drawing methods
  // leave them alone.
  for (const InfoRowEntry& row : kInfoRows) widgets.name(row.row).SetText(std::string(row.caption));
  const Resources& resources = itemSettingLogic.resources();
  const std::array<std::string_view, 2> marks{kStarForceMarkSpritePath, kAmazingMarkSpritePath};
  // A mark whose sprite is not found leaves its picture as it was.
  for (std::size_t k = 0; k < marks.size(); ++k)
    if (auto sprite = resources.FindSprite(marks[k])) widgets.starPictures[k].SetSprite(sprite->source);

  Dropdown& selector = widgets.enforcesDropdown;
  selector.ClearOptions();
  selector.AddOptions(std::vector<std::string>(kEnforceOptionTexts.begin(), kEnforceOptionTexts.end()));
  // Bound after the options are filled, so filling them cannot reach this handler while the panel
  // is still being constructed.
  selector.onValueChanged = [this](Dropdown& dropdown) { OnItemEnchantValueChanged(dropdown); };
}

// The handler captures this, and the widgets are only referenced here, so it must be unbound or a
// later selection would call into a destroyed panel.
ItemInfo::~ItemInfo() { widgets.enforcesDropdown.onValueChanged = nullptr; }

// The pointer leads into the live lists, so edits through it change the stored item, and it must
// not be kept across changes to those lists. For a catalogue item the kind's numeric value is
// itself the list index; an owned item is left to ItemIn. A negative index means no item in either
// case.
Item* ItemInfo::GetCurItem() {
  if (curIndex < 0) return nullptr;
  const auto index = static_cast<std::size_t>(curIndex);
  if (!isMine) {
    const auto& lists = itemSettingLogic.itemDictionary.itemListList;
    const int list = static_cast<int>(curItemType);
    if (list < 0 || static_cast<std::size_t>(list) >= lists.size()) return nullptr;
    std::vector<Item>* items = lists[static_cast<std::size_t>(list)];
    return items != nullptr && index < items->size() ? &(*items)[index] : nullptr;
  }
  return ItemIn(itemSettingLogic.GetItemSettingData());
}

void ItemInfo::Init(ItemType _itemType, int _curIndex, bool _isMine, bool _isInventory, int _cell, bool _reset) {
  // The whole source is stored before GetCurItem runs, because the lookup reads these fields
  // rather than the parameters.
  curItemType = _itemType;
  curIndex = _curIndex;
  isMine = _isMine;
  isInventory = _isInventory;
  cell = _cell;
  Item* item = GetCurItem();
  // Works on the stored item itself, not on a copy, and comes before ShowItem so that the panel is
  // drawn from the refreshed item.
  if (item != nullptr) UpdateStarForceStats(*item);

  if (_reset) {
    // Entry 0 belongs to no enhancement panel, so returning to it closes whichever was open. A
    // redraw skips this and keeps the open panel and the scroll position.
    widgets.enforcesDropdown.SetValue(0);
    widgets.infoVerticalScrollbar.SetValue(1);
  }

  if (item != nullptr) {
    ShowItem(*item);
  } else {
    // Only a setting file holds such an index; the panel then offers nothing to act on.
    log::Error("ItemInfo.Init: " + std::to_string(curIndex) + "번 위치에 아이템이 없습니다");
    ShowNoItem();
  }
}

// Passing false for the reset lets an enhancement panel redraw the item without closing itself.
void ItemInfo::InfoUpdate() { Init(curItemType, curIndex, isMine, isInventory, cell, false); }

void ItemInfo::RedrawSameItem() { InfoUpdate(); }

bool ItemInfo::CheckAccessory() {
  const Item* item = GetCurItem();
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // argument.
  return item != nullptr && temset::CheckAccessory(item->type);
}

// Without the qualifier this would call the member itself and recurse without end.
void ItemInfo::UpdateStarForceStats(Item& curItem) { temset::UpdateStarForceStats(curItem); }

// Falls back in two steps, so callers always get a usable value: the item's own picture, then the
// unknown-item picture, then an empty source of size 1 by 1.
SpriteInfo ItemInfo::FolderSprite(std::string_view folder, const std::string& name) const {
  std::string path = "Image/Item/";
  path += folder;
  path += '/';
  path += name;
  const Resources& resources = itemSettingLogic.resources();
  if (auto own = resources.FindSprite(path)) return *own;
  if (auto unknown = resources.FindSprite(kUnknownItemSpritePath)) return *unknown;
  return SpriteInfo{{}, 1, 1};
}

void ItemInfo::ShowItem(const Item& item) {
  ItemInfoWidgets& w = widgets;
  // The opener's kind names the folder: the browser passes the list it shows.
  const SpriteInfo sprite = FolderSprite(ItemPictureFolder(curItemType), item.name);
  w.itemImage.SetSprite(sprite.source);
  ItemSettingLogic::ResizeImage(w.itemImage, sprite, kPictureSize);

  // Zero stars hide the whole star row. Otherwise exactly one of the two marks shows, and an
  // ordinary item with 12 stars reads "<color=#FFE400>12성</color>".
  if (item.starforce == 0) {
    w.starTextParent.SetActive(false);
  } else {
    w.starTextParent.SetActive(true);
    w.starImages[0].SetActive(!item.isAmazing);
    w.starImages[1].SetActive(item.isAmazing);
    const std::string_view color = item.isAmazing ? kAmazingStarColor : kStarForceStarColor;
    w.starText.SetText(std::string(color) + std::to_string(item.starforce) + "성</color>");
  }

  // The title is built on a copy, since item.name must stay unchanged as the key for pictures and
  // lookups. A set name may go in front and the upgrade count behind, so 3 completed upgrades add
  // " (+3)" and 0 add nothing.
  std::string name = item.name;
  if (item.type == ItemType::Weapon && item.reqClass == CharacterClass::Zero && item.setName != SetName::NULL_ &&
      item.name != kGenesisZeroWeapon)
    name = std::string(MyExtension::ToFriendlyString(item.setName)) + " " + item.name;
  const int upgrades = item.GetCompletedUpgrade();
  if (upgrades > 0) name += " (+" + std::to_string(upgrades) + ")";
  w.itemNameText.SetText(std::move(name));

  w.growthMark.SetActive(item.isYggdrasil || item.isBasicGrowth);

  // ShowNoItem hides every row, so the permanent ones have to be switched on again here.
  for (const InfoRowEntry& row : kInfoRows)
    if (AlwaysShown(row.kind)) w.parent(row.row).SetActive(true);
  w.text(InfoRow::ClassGroup).SetText(std::string(MyExtension::ToFriendlyString(item.reqClassGroup)));
  w.text(InfoRow::Kind).SetText(std::string(MyExtension::ToFriendlyString(item.type)));
  w.text(InfoRow::Level).SetText(std::to_string(item.reqLev));
  ShowStatRows(item);
  ShowExtras(item);
  ShowButtons();
}

void ItemInfo::ShowNoItem() {
  ItemInfoWidgets& w = widgets;
  w.itemImage.SetSprite({});
  w.itemImage.SetSize(0, 0);
  w.starTextParent.SetActive(false);
  w.itemNameText.SetText({});
  w.growthMark.SetActive(false);
  // Rows of every kind are hidden and emptied, so nothing of the item shown before remains.
  for (Panel& row : w.textParents) row.SetActive(false);
  for (Label& text : w.texts) text.SetText({});
  // ShowButtons brings these back by source the next time an item is shown.
  for (Panel* button : {&w.enforcesPanel, &w.equipBtn, &w.endressBtn, &w.addBtn, &w.discardBtn})
    button->SetActive(false);
}

// An inventory item offers enhancing, equipping and discarding; an equipped one offers taking off
// in place of equipping; a catalogue item offers only adding.
void ItemInfo::ShowButtons() {
  ItemInfoWidgets& w = widgets;
  w.enforcesPanel.SetActive(isMine);
  w.equipBtn.SetActive(isMine && isInventory);
  w.endressBtn.SetActive(isMine && !isInventory);
  w.addBtn.SetActive(!isMine);
  w.discardBtn.SetActive(isMine);
}

void ItemInfo::OnItemEnchantValueChanged(Dropdown& dropdown) {
  const int v = dropdown.value();
  const std::array<Panel*, kEnforcePanels> panels = widgets.EnforcePanels();
  // Panel k belongs to entry k + 1: entry 3 shows panels[2] and hides the others, and entry 0
  // hides them all. The order of EnforcePanels must therefore follow the order of the selector's
  // options.
  for (std::size_t k = 0; k < panels.size(); ++k) panels[k]->SetActive(static_cast<int>(k) + 1 == v);
  // Only the manager of the chosen entry is refreshed, at the moment its panel opens, so the panel
  // reflects the item shown now.
  if (v == 1 && additionalManager != nullptr) additionalManager->UIReset();
  if (v == kSpellOption && spellManager != nullptr) {
    Dropdown& family = spellManager->widgets.spellDropdown1;
    family.SetValue(0);
    // Called directly, so the handler runs for this item even when the family already stood at
    // entry 0.
    spellManager->OnDropdown1Changed(family);
    spellManager->UpdateUpgradeCountText();
  }
  if (v == kStarForceOption && starForceManager != nullptr) {
    Dropdown& view = starForceManager->widgets.dropdown;
    view.SetValue(0);
    // The same direct call as for the scroll families: the view is set up again even if its value
    // did not change.
    starForceManager->OnDropdownChanged(view);
  }
  if (v == kCubeOption && cubeManager != nullptr) cubeManager->Init();
  if (v == kExceptionalOption && exceptionalManager != nullptr) exceptionalManager->UIReset();
  if (v == kSoulOption && soulManager != nullptr) soulManager->UIReset();
  if (v == kGrowthOption && growthManager != nullptr) growthManager->UIReset();
}

}  // namespace temset
