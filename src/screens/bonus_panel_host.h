#pragma once

#include <array>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "enhancement/additional_manager.h"
#include "screens/item_setting_screen.h"
#include "screens/panel_session.h"

namespace temset {

// Line i of the bonus-stat panel: option `kind` of its kind dropdown, then option `value` of its value dropdown.
struct BonusChoice {
  int kind = 0;
  int value = 0;
};

// The bonus-stat panel of a session: as many lines as the app's screen has, and the app's AdditionalManager.
class BonusPanelHost {
 public:
  static constexpr std::size_t kLines = std::tuple_size_v<decltype(ItemSettingScreen::additionalKinds)>;

  explicit BonusPanelHost(PanelContext& context);

  // Opens the panel and chooses the lines in order, each kind before its value; the lines not given stay
  // "none". Refused for a line the panel lacks, an option a dropdown does not offer, and a kind the panel
  // sets back.
  Outcome Show(std::span<const BonusChoice> lines);
  // The same, then the apply button.
  Outcome Apply(std::span<const BonusChoice> lines);

  // In screen order: the explanation shown, then each line's kind and value dropdowns.
  std::vector<PanelLine> Lines() const;

  static std::string KindName(std::size_t line) { return "kind" + std::to_string(line); }
  static std::string ValueName(std::size_t line) { return "value" + std::to_string(line); }

 private:
  // The explanation shown: whether the item takes bonus stats.
  std::string Explanation() const;

  PanelContext& context_;
  std::array<Dropdown, kLines> kinds_, values_;
  std::array<Panel, 2> explanations_;
  AdditionalManager manager_;
};

}  // namespace temset
