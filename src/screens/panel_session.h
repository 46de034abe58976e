#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enhancement/item_info_base.h"
#include "evaluation/item_setting_logic.h"
#include "platform/resources.h"
#include "platform/widgets.h"
#include "storage/is_file_manager.h"

namespace temset {

// Where the item of a session sits in its setting.
struct ItemPlace {
  enum class Where { Slot, Inventory };
  Where where = Where::Slot;
  std::size_t index = 0;
};

// One element of a panel as the screen draws it: a text label, or a dropdown with its options.
struct PanelLine {
  enum class Kind { Label, Dropdown };
  Kind kind = Kind::Label;
  std::string name;  // a dropdown's name
  std::string text;  // a label's text
  std::vector<std::string> options;
  int selected = 0;

  static PanelLine Text(std::string text) { return {Kind::Label, {}, std::move(text), {}, 0}; }
  static PanelLine Of(const Label& label) { return Text(label.text()); }
  static PanelLine Of(std::string name, const Dropdown& dropdown) {
    return {Kind::Dropdown, std::move(name), {}, dropdown.options(), dropdown.value()};
  }
};

// What choosing a control or pressing a button came to. A refusal changed nothing; `reasons` say why.
struct Outcome {
  bool refused = false;
  std::vector<std::string> reasons;
  static Outcome Refused(std::string reason) { return {true, {std::move(reason)}}; }
};

// Chooses option `option` of `dropdown` as a user does; refused when the dropdown does not offer it.
Outcome Choose(Dropdown& dropdown, std::string_view name, int option);

struct PopUpLog : PopUpSink {
  std::vector<std::string> messages;
  void GeneratePopUp(std::string_view text) override { messages.emplace_back(text); }
};

// The detail panel as the enhancement panels see it, over one place of an open setting. A change is made
// on a copy, completed as a save completes it, and then replaces the setting in memory: nothing is saved.
class SessionItemInfo : public ItemInfoBase {
 public:
  SessionItemInfo(ItemSettingLogic& logic, ItemPlace place, PopUpSink& popUps)
      : logic_(logic), place_(place), popUps_(popUps) {}

  Item* GetCurItem() override;
  // The detail panel's redraw refreshes the star-force stats of the item it shows.
  void RedrawSameItem() override;
  bool ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) override;
  std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>& edit) override;

  // Changes made through ApplyToCurItem so far.
  int applied() const { return applied_; }

 private:
  ItemSettingLogic& logic_;
  ItemPlace place_;
  PopUpSink& popUps_;
  int applied_ = 0;
};

// The item at `place` of `data`, or nullptr when the place is outside the slots or the inventory.
Item* ItemAt(ItemSettingData& data, ItemPlace place);

// What the panel hosts of one session share.
struct PanelContext {
  ItemSettingLogic& logic;
  ISFileManager& fileManager;
  SessionItemInfo& info;
  PopUpLog& popUps;

  // Presses a panel's button. Refused when the button made no change through the apply path; the reasons are
  // the pop-ups it showed or, for a panel that refuses silently, `notice()`: what the panel shows instead.
  Outcome Press(const std::function<void()>& button, const std::function<std::vector<std::string>()>& notice);
  // Pop-ups of the changes that went through, in order.
  std::vector<std::string> confirmations;
};

class StarPanelHost;
class BonusPanelHost;
class SoulPanelHost;
class ExceptionalPanelHost;
class GrowthPanelHost;
class SpellPanelHost;
class CubePanelHost;

// The item detail panel without a screen: one setting file read as the app reads it, one item of it, and the
// app's own enhancement panels on it, their controls set and their buttons pressed as a user does. Every
// change stays in memory until Save, which replaces the file once with the app's save.
class PanelSession {
 public:
  struct Opened {
    std::unique_ptr<PanelSession> session;
    std::string error;  // why there is no session
  };
  // `resources` must outlive the session. Fails for a file the app's reader refuses (with its reason), a
  // place outside the slots or the inventory, and an empty place.
  static Opened Open(const Resources& resources, const std::string& path, ItemPlace place);
  ~PanelSession();
  PanelSession(const PanelSession&) = delete;
  PanelSession& operator=(const PanelSession&) = delete;

  StarPanelHost& star() { return *star_; }
  BonusPanelHost& bonus() { return *bonus_; }
  SoulPanelHost& soul() { return *soul_; }
  ExceptionalPanelHost& exceptional() { return *exceptional_; }
  GrowthPanelHost& growth() { return *growth_; }
  SpellPanelHost& scroll() { return *scroll_; }
  CubePanelHost& cube() { return *cube_; }

  // The combat-power text the app showed for the file as read, and the one it shows now.
  const std::string& powerBefore() const { return powerBefore_; }
  std::string PowerNow() { return logic_.GetCombatPower(); }
  const Item& item() { return *info_.GetCurItem(); }
  const std::vector<std::string>& messages() const { return context_.confirmations; }

  // Replaces the file with the setting as it is now, through the app's atomic save; the failure's
  // message when it could not be written (the file is then as it was).
  std::optional<std::string> Save();

 private:
  PanelSession(const Resources& resources, ItemSettingData data, const std::string& path, ItemPlace place);

  PopUpLog popUps_;
  Container settingList_;
  ItemSettingLogic logic_;
  ISFileManager fileManager_;
  SessionItemInfo info_;
  PanelContext context_;
  std::string powerBefore_;
  std::unique_ptr<StarPanelHost> star_;
  std::unique_ptr<BonusPanelHost> bonus_;
  std::unique_ptr<SpellPanelHost> scroll_;
  std::unique_ptr<CubePanelHost> cube_;
  std::unique_ptr<SoulPanelHost> soul_;
  std::unique_ptr<ExceptionalPanelHost> exceptional_;
  std::unique_ptr<GrowthPanelHost> growth_;
};

}  // namespace temset
