#include "platform/panel_colors.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "enhancement/stat_layer_colors.h"
#include "evaluation/set_option_object.h"
#include "platform/rich_text.h"

namespace temset {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Rgb ToRgb(Color c) {
  return {static_cast<std::uint8_t>(std::lround(c.r * 255)), static_cast<std::uint8_t>(std::lround(c.g * 255)),
          static_cast<std::uint8_t>(std::lround(c.b * 255))};
}

// Hue in degrees, from the channels.
double Hue(Rgb c) {
  const double r = c.r, g = c.g, b = c.b;
  return std::fmod(std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi + 360, 360);
}

// Every colour tag a text of the game can carry, found in the sources that write them.
std::set<std::string> TagColoursInSources() {
  std::set<std::string> colours;
  const std::regex tag("<color=(#[0-9A-Fa-f]{6})>");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(TEMSET_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string text = ReadFile(entry.path());
    for (std::sregex_iterator m(text.begin(), text.end(), tag), end; m != end; ++m) colours.insert((*m)[1].str());
  }
  return colours;
}

TEST(PanelColors, ContrastMatchesMeasuredFigures) {
  // Measured on the detail panel's surface (#1e2636) before the colours were mended; black on white is 21.
  const Rgb surface = kDarkPanels[1];
  const struct {
    const char* colour;
    double ratio;
  } kMeasured[] = {{"#6A02FF", 2.2}, {"#C80000", 2.5}, {"#D21F1F", 2.85}, {"#A209F8", 2.8}, {"#25911B", 3.7},
                   {"#0085A9", 3.6}};
  for (const auto& m : kMeasured) EXPECT_NEAR(ContrastRatio(*ParseHexColor(m.colour), surface), m.ratio, 0.05) << m.colour;
  EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(surface, surface), 1.0);
}

TEST(PanelColors, EveryColourThePanelsDrawReadsOnEveryPanel) {
  std::set<std::string> colours = TagColoursInSources();
  // The grades, layers, "해당 사항 없음" and the set cards' names must be among them.
  for (const char* c : {"#7CE6FF", "#A209F8", "#FFF300", "#B3FF1A", "#0085A9", "#25911B", "#6A02FF", "#FFEC5D",
                        "#C80000", "#D21F1F", "#000000", "#FFFFFF", "#FFB200", "#787878"})
    EXPECT_TRUE(colours.count(c)) << c;
  // Label colours: a raised stat's caption (0, 150, 191), a plain one, a set card's option lines.
  std::vector<Rgb> drawn{{0, 150, 191}, {255, 255, 255}, ToRgb(kSetOptionTextColor)};
  for (const std::string& c : colours) drawn.push_back(*ParseHexColor(c));

  for (const Rgb colour : drawn) {
    const Rgb shown = OnDarkPanels(colour);
    for (const Rgb panel : kDarkPanels) EXPECT_GE(ContrastRatio(shown, panel), kMinContrast) << HexColor(colour);
    if (colour == Rgb{}) {
      EXPECT_EQ(shown, kDarkPanelText);  // the game's plain text
    } else if (colour.r != colour.g || colour.g != colour.b) {
      EXPECT_NEAR(Hue(shown), Hue(colour), 3.0) << HexColor(colour) << " -> " << HexColor(shown);
    } else {
      EXPECT_TRUE(shown.r == shown.g && shown.g == shown.b) << HexColor(colour);  // a grey stays grey
    }
  }
}

TEST(PanelColors, ReadableColoursAreKeptAndOthersOnlyAsLightAsNeeded) {
  EXPECT_EQ(OnDarkPanels(Rgb{0xFF, 0xF3, 0x00}), (Rgb{0xFF, 0xF3, 0x00}));
  EXPECT_EQ(OnDarkPanels("#ffb200"), "#ffb200");
  EXPECT_EQ(OnDarkPanels("#12345"), "#12345");
  for (const char* c : {"#6A02FF", "#C80000", "#0085A9", "#787878"}) {
    const Rgb shown = OnDarkPanels(*ParseHexColor(c));
    EXPECT_LT(LeastContrastOnPanels(shown), kMinContrast + 0.6) << c;  // lightened, not washed out to white
  }
  // Alpha is kept; a colour that is not a number draws as black would.
  EXPECT_FLOAT_EQ(OnDarkPanels(Color{1, 1, 1, 0.25f}).a, 0.25f);
  EXPECT_EQ(ToRgb(OnDarkPanels(Color{NAN, NAN, NAN, 1})), kDarkPanelText);
}

TEST(PanelColors, StyledTextIsDrawnInTheReadableVariants) {
  EXPECT_EQ(ToStyledText("<color=#000000>a</color>"), "<font color=\"" + HexColor(kDarkPanelText) + "\">a</font>");
  EXPECT_EQ(ToStyledText("<color=#6A02FF>b</color>"),
            "<font color=\"" + HexColor(OnDarkPanels(Rgb{0x6A, 0x02, 0xFF})) + "\">b</font>");
  // The legend names each layer in the colour its values are written in.
  const std::string legend = LayerLegendText();
  for (const std::string_view tag : {kBonusLayer, kScrollLayer, kStarForceLayer, kNegativeLayer})
    EXPECT_NE(legend.find(tag.substr(1)), std::string::npos) << tag;
  const auto spans = SplitColorTags(legend);
  ASSERT_GE(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "■ 추가 옵션");
  EXPECT_EQ(spans[0].color, "#25911B");
}

// The panels' colours here are the ones the app draws.
TEST(PanelColors, ThemeDrawsThePanelsNamedHere) {
  const std::string theme = ReadFile(std::filesystem::path(TEMSET_SOURCE_DIR) / "app/qml/Theme.qml");
  const std::pair<const char*, Rgb> kNamed[] = {{"background", kDarkPanels[0]}, {"surface", kDarkPanels[1]},
                                                {"surfaceRaised", kDarkPanels[2]}, {"text", kDarkPanelText}};
  for (const auto& [name, colour] : kNamed) {
    std::string hex = HexColor(colour);
    for (char& ch : hex) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(theme.find("property color " + std::string(name) + ": \"" + hex + "\""), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace temset
