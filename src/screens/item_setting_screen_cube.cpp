/*
 * Declares the potential panel to the registry as a table of two sides built by one loop, so both
 * get the same parts under keys that differ only in "up" and "down". The apply button's action
 * goes straight to cubeManager.
 */
#include "screens/item_setting_screen.h"

namespace temset {

// The potential panel: one row per potential, each with its grade, its three lines and its notice.
void ItemSettingScreen::RegisterCube() {
  CubeWidgets& w = cubeWidgets;
  // Holds references, so the registry receives the screen's own widgets and not copies.
  struct SideParts {
    std::string_view key;
    std::string_view caption;
    std::array<Dropdown, 4>& dropdowns;
    Label& notice;
  };
  const SideParts sides[] = {{"up", "잠재옵션", w.upP_Dropdowns, w.upNotice},
                             {"down", "에디셔널 잠재옵션", w.downP_Dropdowns, w.downNotice}};
  std::vector<TableRow> rows;
  for (const SideParts& side : sides) {
    // This reference is good for one pass only: the next emplace_back may move the rows.
    TableRow& row = rows.emplace_back(TableRow{std::string(side.key), "side", std::string(side.caption), 0, {}});
    const std::string base = "cube/" + row.key;
    row.models.emplace_back("gradeBox", registry.Add(base + "/grade", side.dropdowns[0]));
    // Dropdown 0 is the grade, so the lines start at 1: "cube/up/line1" to "cube/up/line3".
    for (std::size_t k = 1; k < side.dropdowns.size(); ++k) {
      const std::string line = "line" + std::to_string(k);
      row.models.emplace_back(line + "Box", registry.Add(base + "/" + line, side.dropdowns[k]));
    }
    row.models.emplace_back("noteLabel", registry.Add(base + "/note", side.notice));
  }
  registry.AddTable("cube/sides", std::move(rows));
  registry.Add("cube/power", w.powerText);
  AddCaption("cubeApply", "큐브 옵션 적용");
  registry.AddAction("CubePotentialApply", [this](int) { cubeManager.CubePotentialApply(); });
}

}  // namespace temset
