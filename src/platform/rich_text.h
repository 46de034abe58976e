#pragma once

#include <string>
#include <string_view>
#include <vector>

// Labels carry colour tags: "<color=#RRGGBB>" … "</color>". Everything else in a text is shown as it is.
namespace temset {

struct TextSpan {
  std::string text;
  std::string color;  // "#RRGGBB", or empty for the label's own colour
};

std::vector<TextSpan> SplitColorTags(std::string_view text);
// The same text as the markup of Qt's styled text: colour tags become font colours as drawn on the dark
// panels (OnDarkPanels); every other
// '<', '>' and '&' is escaped, and line breaks become <br>.
std::string ToStyledText(std::string_view text);

}  // namespace temset
