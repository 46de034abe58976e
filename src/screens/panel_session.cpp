/*
 * Opens one item of a setting file, lets the enhancement panels edit it in memory and writes the
 * setting back on request. Open reads the file and checks the place before a session is built; the
 * panel hosts then share one context with the logic, file manager, item access and pop-up log. An
 * edit through ApplyToCurItem raises a counter, and Press compares it before and after a button to
 * tell a change from a refusal.
 */
#include "screens/panel_session.h"

#include "enhancement/power_line.h"
#include "platform/files.h"
#include "rules/star_force_stats.h"
#include "screens/bonus_panel_host.h"
#include "screens/exceptional_panel_host.h"
#include "screens/growth_panel_host.h"
#include "screens/spell_panel_host.h"
#include "screens/cube_panel_host.h"
#include "screens/soul_panel_host.h"
#include "screens/star_panel_host.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

// The app's file manager reads no bigger file either.
constexpr std::size_t kMaxSettingBytes = 64u << 20;

std::string PlaceName(ItemPlace place) {
  return (place.where == ItemPlace::Where::Slot ? "slot " : "inventory ") + std::to_string(place.index);
}

// "a/b.json" gives "a", "b.json" gives "." and "/b.json" gives "/", so the root is not cut down to
// an empty string.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

Outcome Choose(Dropdown& dropdown, std::string_view name, int option) {
  const int offered = static_cast<int>(dropdown.options().size());
  // With three options, 3 is refused as outside 0-2, and the dropdown keeps its value.
  if (option < 0 || option >= offered) {
    std::string why = std::string(name) + ": no option " + std::to_string(option) + " for this item (";
    why += offered == 0 ? "it offers none)" : "options 0-" + std::to_string(offered - 1) + ")";
    return Outcome::Refused(std::move(why));
  }
  dropdown.SetValue(option);
  return {};
}

// The result points into `data`, so replacing or resizing its inventory can leave the pointer
// dangling.
Item* ItemAt(ItemSettingData& data, ItemPlace place) {
  if (place.where == ItemPlace::Where::Inventory)
    return place.index < data.Inventory.size() ? &data.Inventory[place.index] : nullptr;
  return place.index < data.items.size() ? &data.items[place.index] : nullptr;
}

Item* SessionItemInfo::GetCurItem() { return ItemAt(logic_.GetItemSettingData(), place_); }

void SessionItemInfo::RedrawSameItem() {
  if (Item* item = GetCurItem()) UpdateStarForceStats(*item);
}

bool SessionItemInfo::ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) {
  ItemSettingData copy = logic_.GetItemSettingData();
  Item* item = ItemAt(copy, place_);
  if (item == nullptr) return false;
  edit(*item);
  // Memory holds what a save would have written.
  CompleteForSave(copy);
  // The copy is moved away here, so `item` must not be used below; the redraw looks the item up
  // again.
  logic_.SetItems(std::move(copy), logic_.GetCurPath());
  // Press relies on this count, not on the messages, to see that a change went through.
  ++applied_;
  RedrawSameItem();
  if (!confirmation.empty()) popUps_.GeneratePopUp(confirmation);
  return true;
}

std::optional<PowerWhatIf> SessionItemInfo::WhatIfCurItem(const std::function<void(Item&)>& edit) {
  return WhatIfOnSetting(logic_, [&](ItemSettingData& data) {
    Item* item = ItemAt(data, place_);
    // Returning here keeps `edit` from being called without an item.
    if (item == nullptr) return false;
    edit(*item);
    return true;
  });
}

Outcome PanelContext::Press(const std::function<void()>& button,
                            const std::function<std::vector<std::string>()>& notice) {
  const int before = info.applied();
  // Marks where this press's pop-ups begin, since the log still holds those of earlier presses.
  const std::size_t shown = popUps.messages.size();
  button();
  std::vector<std::string> popped(popUps.messages.begin() + static_cast<std::ptrdiff_t>(shown), popUps.messages.end());
  if (info.applied() > before) {
    confirmations.insert(confirmations.end(), popped.begin(), popped.end());
    return {};
  }
  // `notice` is called only when the press raised no pop-up of its own.
  return {true, popped.empty() ? notice() : std::move(popped)};
}

PanelSession::Opened PanelSession::Open(const Resources& resources, const std::string& path, ItemPlace place) {
  const auto text = files::ReadWhole(path, kMaxSettingBytes);
  SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
  if (!read.data) return {nullptr, path + ": not an item setting (" + read.error + ")"};
  // `item` points into `read.data`, so it is tested before the setting is moved into the session.
  const Item* item = ItemAt(*read.data, place);
  if (item == nullptr) {
    const std::size_t held = read.data->Inventory.size();
    const std::string range = place.where == ItemPlace::Where::Slot ? "slots are 0-" + std::to_string(kSlotCount - 1)
                              : held == 0                           ? "the inventory is empty"
                                          : "the inventory's places are 0-" + std::to_string(held - 1);
    return {nullptr, PlaceName(place) + " does not exist (" + range + ")"};
  }
  if (item->IsEmpty()) return {nullptr, PlaceName(place) + " is empty"};
  return {std::unique_ptr<PanelSession>(new PanelSession(resources, std::move(*read.data), path, place)), {}};
}

PanelSession::PanelSession(const Resources& resources, ItemSettingData data, const std::string& path, ItemPlace place)
    : logic_(resources),
      fileManager_(FolderOf(path), settingList_, popUps_),
      info_(logic_, place, popUps_),
      context_{logic_, fileManager_, info_, popUps_, {}} {
  logic_.SetItems(std::move(data), path);
  // Taken before the redraw, which updates the item's star-force stats and could change the
  // figure.
  powerBefore_ = logic_.GetCombatPower();
  // Opening the detail panel on the item draws it.
  info_.RedrawSameItem();
  // The hosts are made last because they receive `context_`, whose references lead to the members
  // set up above.
  star_ = std::make_unique<StarPanelHost>(context_);
  bonus_ = std::make_unique<BonusPanelHost>(context_);
  scroll_ = std::make_unique<SpellPanelHost>(context_);
  cube_ = std::make_unique<CubePanelHost>(context_, resources);
  soul_ = std::make_unique<SoulPanelHost>(context_);
  exceptional_ = std::make_unique<ExceptionalPanelHost>(context_);
  growth_ = std::make_unique<GrowthPanelHost>(context_);
}

// Defined here, where the panel hosts' headers are included, because unique_ptr needs the complete
// types to delete them.
PanelSession::~PanelSession() = default;

std::optional<std::string> PanelSession::Save() {
  ItemSettingData copy = logic_.GetItemSettingData();
  // Only a pop-up raised by this save may explain its failure; without the mark an older message
  // could be returned.
  const std::size_t shown = popUps_.messages.size();
  if (fileManager_.SaveIs(copy, logic_.GetCurPath())) return std::nullopt;
  return popUps_.messages.size() > shown ? popUps_.messages.back() : "the file could not be written";
}

}  // namespace temset
