#include "enhancement/stat_layer_colors.h"

#include <array>
#include <utility>

#include "enhancement/item_info_texts.h"

namespace temset {

std::string LayerLegendText() {
  // The layers are named as the enhancement selector names their panels.
  const std::array<std::pair<std::string_view, std::string_view>, 4> entries{{
      {kBonusLayer, kEnforceOptionTexts[1]},
      {kScrollLayer, kEnforceOptionTexts[2]},
      {kStarForceLayer, kEnforceOptionTexts[3]},
      {kNegativeLayer, "감소"},
  }};
  std::string text;
  for (const auto& [tag, name] : entries) {
    if (!text.empty()) text += "  ";
    text += tag.substr(1);  // the tag without the space that parts it from the value before it
    text += "■ ";
    text += name;
    text += "</color>";
  }
  return text;
}

}  // namespace temset
