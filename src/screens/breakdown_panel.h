#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "evaluation/item_setting_logic.h"
#include "evaluation/power_gain.h"
#include "platform/panel_stack.h"
#include "platform/widgets.h"

namespace temset {

// The factors of the combat-power formula in the order the panel lists them.
enum class PowerFactor { Main, Secondary, Stat, Attack, Damage, Critical, Final };
inline constexpr std::size_t kPowerFactorCount = 7;

// One factor as the panel writes it: its caption and its value.
struct FactorLine {
  PowerFactor factor;
  std::string key;      // the row's key in the panel's table
  std::string caption;  // Korean; the attack row says 마력 for a magician
  std::string value;
};

// Every factor of `factors`, in panel order. Multipliers read "× 1.35", the stats and attack as numbers.
std::array<FactorLine, kPowerFactorCount> FactorLines(const CombatPower::Factors& factors);

// What a share row reads: the change in the app's units, or the message the setting would show instead.
std::string ShareText(const ItemShare& share);

// How the open setting's combat power is made: each factor of the formula and each equipped item's share
// (the change if it were taken off), largest first. Filled when opened and after every shown change.
class BreakdownPanel {
 public:
  BreakdownPanel(const ItemSettingLogic& itemSettingLogic, PanelStack& panelStack);

  struct Row {
    Label name;
    Label value;
  };
  struct ShareRow {
    Panel panel;
    Label name;
    Label slot;  // the slot's kind
    Label value;
  };

  std::shared_ptr<Panel> panel = std::make_shared<Panel>("breakdownPanel");
  Label figure;  // the combat power, or the message shown instead
  Panel factorsPanel{"breakdown/factors"};
  std::array<Row, kPowerFactorCount> factors;
  // Row k holds the k-th largest share; rows past the equipped items are hidden.
  std::array<ShareRow, kSlotCount> shares;
  Panel noShares{"breakdown/noShares"};

  void Open();
  void Close();
  // Fills the rows again if the panel is shown.
  void Refresh();

 private:
  void Fill();

  const ItemSettingLogic& itemSettingLogic_;
  PanelStack& panelStack_;
};

}  // namespace temset
