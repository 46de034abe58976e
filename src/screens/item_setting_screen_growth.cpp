#include "screens/item_setting_screen.h"

namespace temset {
namespace {

constexpr std::array<std::string_view, 4> kGrowthCaptions{"STR", "DEX", "INT", "LUK"};

}  // namespace

// The growth panel: one row per stat with its dropdown (empty for a stat the item does not grow), the apply
// button, and the two notices.
void ItemSettingScreen::RegisterGrowth() {
  GrowthWidgets& w = growthWidgets;
  registry.Add("growth/controls", w.growthPanel);
  registry.Add("growth/notGrowing", w.explanation1);
  registry.Add("growth/notHere", w.explanation2);
  registry.Add("growth/power", w.powerText);
  std::vector<TableRow> rows;
  for (std::size_t k = 0; k < w.option_Dropdowns.size(); ++k) {
    TableRow& row = rows.emplace_back(TableRow{std::to_string(k), "stat", std::string(kGrowthCaptions[k]), 0, {}});
    row.models.emplace_back("box", registry.Add("growth/stat/" + row.key, w.option_Dropdowns[k]));
  }
  registry.AddTable("growth/stats", std::move(rows));
  AddCaption("growth/notGrowing", std::string(kGrowthNotGrowingText));
  AddCaption("growth/notHere", std::string(kGrowthNotHereText));
  AddCaption("applyGrowth", "성장 적용");
  registry.AddAction("ApplyGrowth", [this](int) { growthManager.ApplyGrowth(); });
}

}  // namespace temset
