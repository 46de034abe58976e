// Moving the detail panel's item between the catalogue, the inventory and the equipment slots.
#include "enhancement/item_info.h"
#include "enhancement/item_enhancements.h"
#include "enhancement/item_info_texts.h"
#include "enhancement/power_line.h"
#include "evaluation/class_fit.h"
#include "evaluation/slots.h"
#include "platform/log.h"

namespace temset {
namespace {

constexpr int kChoicePictureSize = 200;
const std::string kAddedToInventoryMessage = "인벤토리에 추가했습니다: ";

}  // namespace

// Tested by EquipItem before anything moves, and by GetItem only when the destination is an
// equipment slot; an item of another class group may still be added to the inventory.
bool ItemInfo::ClassGroupAllows(const Item& item) {
  return ClassGroupFits(itemSettingLogic.GetItemSettingData().charaacterClassGroup, item.reqClassGroup);
}

// Null for a catalogue item and for an equipped one, so the equip steps that start here act only
// on an inventory entry.
Item* ItemInfo::CurInventoryItem() { return isMine && isInventory ? GetCurItem() : nullptr; }

// Finds the edited item by its position in whatever data is passed, so the same lookup works on
// the live setting and on a copy of it. The edits below return false when it gives nullptr, which
// refuses the change.
Item* ItemInfo::ItemIn(ItemSettingData& data) const {
  if (!isMine || curIndex < 0) return nullptr;
  const auto index = static_cast<std::size_t>(curIndex);
  if (isInventory) return index < data.Inventory.size() ? &data.Inventory[index] : nullptr;
  return index < data.items.size() ? &data.items[index] : nullptr;
}

SettingChanges ItemInfo::Changes() { return SettingChanges(itemSettingLogic, fileManager, uiManager, popUps); }

// The item is looked up inside the data handed to the edit, not through GetCurItem, because the
// change is made on a copy and a pointer into the live setting would alter the wrong object.
bool ItemInfo::ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) {
  const auto change = [&](ItemSettingData& data) {
    Item* item = ItemIn(data);
    if (item == nullptr) return false;
    edit(*item);
    return true;
  };
  return Changes().Apply(change, [this] { InfoUpdate(); }, confirmation);
}

// Has to refuse and edit exactly as the change in ApplyToCurItem does, or the previewed figure
// would differ from what the button then brings.
std::optional<PowerWhatIf> ItemInfo::WhatIfCurItem(const std::function<void(Item&)>& edit) {
  return WhatIfOnSetting(itemSettingLogic, [&](ItemSettingData& data) {
    Item* item = ItemIn(data);
    if (item == nullptr) return false;
    edit(*item);
    return true;
  });
}

// Used after moves, which leave curIndex stale: once inventory entry 2 is erased, the former entry
// 3 sits at index 2. The detail panel is therefore closed instead of refreshed.
void ItemInfo::CloseAndRedraw() {
  uiManager.TurnOffItemSelectInfo();
  uiManager.TurnOnItemSetting(itemSettingLogic.GetItemSettingData(), itemSettingLogic.GetCurPath());
}

// Swaps the current inventory entry into an equipment slot. With inventory A, B, C, curIndex 1 and
// X in the slot, B goes to the slot and the inventory becomes A, C, X. Only the inventory index is
// checked here; the caller must pass a valid slot.
bool ItemInfo::PlaceFromInventory(ItemSettingData& data, int slot) const {
  std::vector<Item>& inventory = data.Inventory;
  if (!isInventory || curIndex < 0 || static_cast<std::size_t>(curIndex) >= inventory.size()) return false;
  const auto at = inventory.begin() + curIndex;
  // The item has to be moved out before the erase, which destroys that element and invalidates the
  // iterator.
  Item item = std::move(*at);
  inventory.erase(at);
  Item& target = data.items[static_cast<std::size_t>(slot)];
  // The displaced item goes to the end of the inventory, not to the freed position; an empty slot
  // adds no blank entry.
  if (!target.IsEmpty()) inventory.push_back(std::move(target));
  target = std::move(item);
  return true;
}

// Checks the class group first, then either opens a choice panel or equips at once. For rings and
// pendants nothing moves yet: SelectRingSlot or SelectPendantSlot finishes the job.
void ItemInfo::EquipItem() {
  const Item* item = CurInventoryItem();
  if (item == nullptr) return;
  if (!ClassGroupAllows(*item)) {
    popUps.GeneratePopUp(kClassGroupMismatchMessage);
    return;
  }
  if (item->type == ItemType::Pendant) {
    OpenChoicePanel(widgets.pendantSelectPanel, widgets.pendantEntryImages, kPendantSlotBase, "Pendant");
    return;
  }
  if (item->type == ItemType::Ring) {
    OpenChoicePanel(widgets.ringSelectPanel, widgets.ringEntryImages, kRingSlotBase, "Ring");
    return;
  }
  const int slot = IndexFromType(item->type);
  if (slot < 0) {
    popUps.GeneratePopUp(kNoSlotMessage);
    return;
  }
  Changes().Apply([&](ItemSettingData& data) { return PlaceFromInventory(data, slot); }, [this] { CloseAndRedraw(); });
}

void ItemInfo::OpenChoicePanel(const std::shared_ptr<Panel>& panel, std::span<Image> entries, int slotBase,
                               std::string_view folder) {
  const ItemSettingData& data = itemSettingLogic.GetItemSettingData();
  for (std::size_t e = 0; e < entries.size(); ++e) {
    // Entries run down from the base: for rings, entries 0 to 3 show slots 3 to 0. This must match
    // the base minus _slot used on selection, where _slot is the entry plus 1.
    const Item& inSlot = data.items[static_cast<std::size_t>(slotBase - 1) - e];
    const SpriteInfo sprite = inSlot.IsEmpty() ? itemSettingLogic.uiMask : FolderSprite(folder, inSlot.name);
    entries[e].SetSprite(sprite.source);
    // The empty-slot picture is fitted too, so that it does not keep the shape of the ring shown before.
    ItemSettingLogic::ResizeImage(entries[e], sprite, kChoicePictureSize);
  }
  // A panel already open only gets its pictures refreshed; it is not pushed a second time.
  if (!panel->shown()) panelStack.PushAndSetTrue(panel);
}

void ItemInfo::SelectRingSlot(int _slot) {
  // _slot counts from 1: ring 1 goes to slot 3 and ring 4 to slot 0. A 5 would give index -1, so
  // it is turned away here.
  if (_slot < 1 || _slot > static_cast<int>(kRingChoiceEntries)) return;
  // A choice counts only while its panel is open and the item is still an inventory entry. The
  // class group was tested by EquipItem before the panel opened and is not tested again.
  if (!widgets.ringSelectPanel->shown() || CurInventoryItem() == nullptr) return;
  Changes().Apply([&](ItemSettingData& data) { return PlaceFromInventory(data, kRingSlotBase - _slot); },
                  [this] {
                    // The choice panel lies on top of the back stack, so it is popped before the
                    // detail panel beneath it is closed.
                    TurnOffSelectRing();
                    CloseAndRedraw();
                  });
}

void ItemInfo::SelectPendantSlot(int _slot) {
  // Pendant 1 goes to slot 6 and pendant 2 to slot 5.
  if (_slot < 1 || _slot > static_cast<int>(kPendantChoiceEntries)) return;
  if (!widgets.pendantSelectPanel->shown() || CurInventoryItem() == nullptr) return;
  Changes().Apply([&](ItemSettingData& data) { return PlaceFromInventory(data, kPendantSlotBase - _slot); },
                  [this] {
                    TurnOffSelectPendant();
                    CloseAndRedraw();
                  });
}

void ItemInfo::TurnOffChoicePanel(const Panel& panel) {
  // The back stack hides whatever is on top; only a shown choice panel is there.
  if (panel.shown()) panelStack.PopAndSetFalse();
}

void ItemInfo::TurnOffSelectRing() { TurnOffChoicePanel(*widgets.ringSelectPanel); }
void ItemInfo::TurnOffSelectPendant() { TurnOffChoicePanel(*widgets.pendantSelectPanel); }

void ItemInfo::EndressItem() {
  if (!isMine || isInventory) return;
  const auto take = [this](ItemSettingData& data) {
    Item* item = ItemIn(data);
    if (item == nullptr || item->IsEmpty()) return false;
    // A moved-from item has no dependable content, so the slot is given a fresh Item to make it
    // read as empty again.
    Item taken = std::move(*item);
    *item = Item();
    data.Inventory.push_back(std::move(taken));
    return true;
  };
  Changes().Apply(take, [this] { CloseAndRedraw(); });
}

// Takes a copy of a catalogue item into the setting. A cell of -1 means the inventory; any other
// value is the equipment slot to fill.
void ItemInfo::GetItem() {
  if (isMine) return;
  const Item* item = GetCurItem();
  if (item == nullptr) return;
  Item copy = item->DeepCopy();
  if (cell != -1) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= kSlotCount) {
      log::Error("ItemInfo.GetItem: 없는 슬롯 " + std::to_string(cell));
      return;
    }
    if (!ClassGroupAllows(copy)) {
      popUps.GeneratePopUp(kClassGroupMismatchMessage);
      return;
    }
  }
  // An item already in the slot is overwritten, not sent to the inventory as PlaceFromInventory
  // does. The step moves the copy away, so it can run only once, and the message that needs the
  // copy's name is built before it runs.
  const auto add = [&](ItemSettingData& data) {
    if (cell == -1)
      data.Inventory.push_back(std::move(copy));
    else
      data.items[static_cast<std::size_t>(cell)] = std::move(copy);
    return true;
  };
  // An item added to the inventory lands at its end, out of sight in a long one: the grid is shown it and
  // the user is told.
  const std::string added = cell == -1 ? kAddedToInventoryMessage + copy.name : std::string();
  Changes().Apply(
      add,
      [this] {
        uiManager.TurnOffItemSelectInfo();
        uiManager.TurnOffSelectWindow();
        uiManager.TurnOffTypeSelect();
        uiManager.TurnOnItemSetting(itemSettingLogic.GetItemSettingData(), itemSettingLogic.GetCurPath());
        // The new entry was pushed last, so its index is the size minus 1.
        if (cell == -1) uiManager.ShowInventoryEntry(itemSettingLogic.GetItemSettingData().Inventory.size() - 1);
      },
      added);
}

// Asks first when the item carries enhancements and a question panel exists; otherwise the item
// goes at once. After asking, nothing is removed until ConfirmDiscard.
void ItemInfo::Discard() {
  if (!isMine) return;
  const Item* item = GetCurItem();
  if (item == nullptr) return;
  const std::vector<Enhancement> kinds = EnhancementsOf(itemSettingLogic.itemDictionary, *item);
  if (discardQuestion != nullptr && !kinds.empty()) {
    discardQuestion->text.SetText(DiscardQuestionText(kinds));
    if (!discardQuestion->panel->shown()) panelStack.PushAndSetTrue(discardQuestion->panel);
    return;
  }
  DiscardNow();
}

void ItemInfo::ConfirmDiscard() {
  // A confirmation that arrives while the question is not shown does nothing; without this test
  // the pop would hide some other panel.
  if (discardQuestion == nullptr || !discardQuestion->panel->shown()) return;
  panelStack.PopAndSetFalse();
  DiscardNow();
}

void ItemInfo::CancelDiscard() {
  if (discardQuestion != nullptr) TurnOffChoicePanel(*discardQuestion->panel);
}

void ItemInfo::DiscardNow() {
  if (!isMine) return;
  const auto discard = [this](ItemSettingData& data) {
    Item* item = ItemIn(data);
    if (item == nullptr) return false;
    // ItemIn has already proved curIndex in range, so the erase is valid. A slot is reset in place
    // because its index identifies it, while inventory entries may shift.
    if (isInventory)
      data.Inventory.erase(data.Inventory.begin() + curIndex);
    else
      *item = Item();
    return true;
  };
  Changes().Apply(discard, [this] { CloseAndRedraw(); });
}

}  // namespace temset
