#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enhancement/spell_manager.h"
#include "enhancement/spell_widgets.h"
#include "screens/panel_session.h"

namespace temset {

// The controls of the scroll panel as a user sets them: the family, then the scroll of the family and the
// Yggdrasil amount, or for the chaos scroll the option of each stat's chooser (none: all left as they are).
struct ScrollChoice {
  int family = 0;
  std::optional<int> option;
  std::optional<int> amount;
  std::vector<int> chaos;
};

// The scroll panel of a session: its widgets and the app's SpellManager over the session's item.
class SpellPanelHost {
 public:
  // The names under which the panel's dropdowns are reported; the chaos choosers by stat.
  static constexpr std::string_view kFamilyName = "family";
  static constexpr std::string_view kOptionName = "scroll";
  static constexpr std::string_view kAmountName = "amount";
  static constexpr std::array<std::string_view, kChaosStats> kChaosNames{"STR", "DEX", "INT", "LUK",
                                                                         "HP",  "MP",  "ATK", "MAG"};

  explicit SpellPanelHost(PanelContext& context);

  // Opens the panel as the detail panel's selector does, then sets its controls. Refused when the panel
  // refuses the family (its pop-up) or does not offer an option.
  Outcome Show(const ScrollChoice& choice);
  // The same, then the apply button.
  Outcome Apply(const ScrollChoice& choice);

  // The panel in screen order: the family, the scroll and amount choosers that are shown, the chaos choosers
  // the item has, the preview lines, the slot label, and the pop-up of a refused family.
  std::vector<PanelLine> Lines() const;

  static std::vector<std::string> FamilyOptions();
  static std::vector<std::string> ChaosOptions();
  static std::vector<std::string> AmountOptions();

 private:
  // What the panel shows when its button does nothing: the slot label, or the preview's explanation.
  std::vector<std::string> Notice() const;

  PanelContext& context_;
  SpellWidgets widgets_;
  SpellManager manager_{context_.info, context_.popUps, widgets_};
  std::vector<std::string> refusal_;
};

}  // namespace temset
