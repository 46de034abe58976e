#pragma once

#include <string>
#include <string_view>

// The colour tags of the layers a stat row writes beside its base value, and the legend that names them.
namespace temset {

inline constexpr std::string_view kBonusLayer = " <color=#25911B>";
inline constexpr std::string_view kScrollLayer = " <color=#6A02FF>";
inline constexpr std::string_view kStarForceLayer = " <color=#FFEC5D>";
inline constexpr std::string_view kNegativeLayer = " <color=#C80000>";

// One line: each layer's name in its own colour, and the colour of a value below zero.
std::string LayerLegendText();

}  // namespace temset
