/*
 * Lightens colours until they reach kMinContrast on each of kDarkPanels. The Rgb overload of
 * OnDarkPanels does the work: it measures contrast from linearised channels, then holds hue and
 * saturation in HSL while lightness climbs. The Color and string overloads convert to Rgb and back
 * around it. Nothing here keeps state between calls.
 */
#include "platform/panel_colors.h"

#include <algorithm>
#include <cmath>

namespace temset {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the sRGB curve, because the luminance weights apply to linear light and not to stored
// channel values.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

struct Hsl {
  double h = 0, s = 0, l = 0;  // h in [0, 6), s and l in [0, 1]
};

Hsl ToHsl(Rgb c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  Hsl out;
  out.l = (hi + lo) / 2;
  const double d = hi - lo;
  if (d <= 0) return out;
  // With d above 0, l lies strictly between 0 and 1, so the divisor is not zero. Pure red has d =
  // 1 and l = 0.5, which gives s = 1.
  out.s = d / (1 - std::abs(2 * out.l - 1));
  if (hi == r) {
    // Adding 6 before fmod keeps the hue from going negative: a red leaning to blue with (g - b) /
    // d = -0.5 becomes 5.5.
    out.h = std::fmod((g - b) / d + 6, 6);
  } else if (hi == g) {
    out.h = (b - r) / d + 2;
  } else {
    out.h = (r - g) / d + 4;
  }
  return out;
}

std::uint8_t Channel(double v) {
  if (!(v > 0)) return 0;  // NaN too
  return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0) * 255));
}

Rgb FromHsl(Hsl c) {
  const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
  const double x = chroma * (1 - std::abs(std::fmod(c.h, 2) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(c.h)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  const double m = c.l - chroma / 2;
  return {Channel(r + m), Channel(g + m), Channel(b + m)};
}

}  // namespace

std::optional<Rgb> ParseHexColor(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
  int v[6];
  for (int i = 0; i < 6; ++i)
    if ((v[i] = HexDigit(hex[static_cast<std::size_t>(i) + 1])) < 0) return std::nullopt;
  return Rgb{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
             static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

std::string HexColor(Rgb color) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out(1, '#');
  for (const std::uint8_t c : {color.r, color.g, color.b}) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double LeastContrastOnPanels(Rgb color) {
  // 21 is the largest ratio there is, (1 + 0.05) / (0 + 0.05), so it serves as the start of a
  // minimum.
  double least = 21;
  for (const Rgb panel : kDarkPanels) least = std::min(least, ContrastRatio(color, panel));
  return least;
}

Rgb OnDarkPanels(Rgb color) {
  // Black is handled before the search, which would turn it into a grey, as it has no saturation.
  if (color == Rgb{}) return kDarkPanelText;
  if (LeastContrastOnPanels(color) >= kMinContrast) return color;
  // Lightness in steps of one level of 255: the first that reads; white reads on every panel.
  Hsl hsl = ToHsl(color);
  const double from = hsl.l;
  for (int step = 1; step <= 255; ++step) {
    // Moves from the colour's own lightness towards 1: from 0.4, step 51 gives 0.4 + 0.6 * 51 /
    // 255 = 0.52, and step 255 gives white.
    hsl.l = from + (1 - from) * step / 255;
    const Rgb lighter = FromHsl(hsl);
    if (LeastContrastOnPanels(lighter) >= kMinContrast) return lighter;
  }
  return {255, 255, 255};
}

Color OnDarkPanels(Color color) {
  const Rgb drawn = OnDarkPanels(Rgb{Channel(color.r), Channel(color.g), Channel(color.b)});
  return {drawn.r / 255.0f, drawn.g / 255.0f, drawn.b / 255.0f, color.a};
}

std::string OnDarkPanels(std::string_view hex) {
  const std::optional<Rgb> color = ParseHexColor(hex);
  if (!color) return std::string(hex);
  const Rgb drawn = OnDarkPanels(*color);
  // An unchanged colour keeps its spelling, lower-case digits included; only a lightened one is
  // rewritten in upper case.
  return drawn == *color ? std::string(hex) : HexColor(drawn);
}

}  // namespace temset
