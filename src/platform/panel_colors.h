#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets.h"

// The game's texts carry colours chosen for a light window; the app draws them on dark panels. Each colour
// keeps its hue and is lightened just enough to read on every panel.
namespace temset {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The panels texts are drawn on and their text colour (app/qml/Theme.qml draws with the same values).
inline constexpr std::array<Rgb, 3> kDarkPanels{{{0x14, 0x1a, 0x26}, {0x1e, 0x26, 0x36}, {0x27, 0x31, 0x46}}};
inline constexpr Rgb kDarkPanelText{0xee, 0xf2, 0xfa};
// The least contrast of body text with its panel.
inline constexpr double kMinContrast = 4.5;

std::optional<Rgb> ParseHexColor(std::string_view hex);  // "#RRGGBB"
std::string HexColor(Rgb color);                         // "#RRGGBB"
double ContrastRatio(Rgb a, Rgb b);                      // 1 (same) to 21 (black on white)
double LeastContrastOnPanels(Rgb color);
// The colour as drawn: itself when it reads on every panel, else the same hue and saturation at the least
// lightness that does. Black, the game's plain text, is the panels' text colour.
Rgb OnDarkPanels(Rgb color);
Color OnDarkPanels(Color color);  // alpha kept
std::string OnDarkPanels(std::string_view hex);  // a text that is not "#RRGGBB" is kept as it is

}  // namespace temset
