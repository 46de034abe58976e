/*
 * Fills the screen's registry with everything the comparison of two settings shows and does.
 * Widgets go in under string keys, the row heads are turned into one declared table, and captions
 * and actions follow. The actions hold no logic of their own: each forwards to
 * settingComparePanel. The two menu entries at the end name actions by the same keys, so a key
 * renamed in one place must be renamed in the other.
 */
#include "evaluation/setting_compare.h"
#include "screens/item_setting_screen.h"
#include "screens/registry_tables.h"

namespace temset {

// Comparing two settings: the picker (two choosers) and the comparison, a declared table of rows with a
// caption and a label for each side; the entries of the list's and the open setting's menus.
void ItemSettingScreen::RegisterCompare() {
  CompareWidgets& w = compareWidgets;
  registry.Add(w.pickCanvas->name(), *w.pickCanvas);
  registry.Add(w.compareCanvas->name(), *w.compareCanvas);
  registry.Add("compare/first", w.first);
  registry.Add("compare/second", w.second);
  registry.Add("compare/leftName", w.leftName);
  registry.Add("compare/rightName", w.rightName);
  registry.Add("compare/difference", w.difference);
  registry.Add("compare/differenceNote", w.differenceNote);
  registry.Add("compare/onlyDifferences", w.onlyDifferences);

  std::vector<TableRow> rows;
  const auto& heads = CompareRowHeads();
  // The index k ties a head to its widgets, so rows, captions, lefts and rights each need an
  // element for every head, in the order of CompareRowHeads().
  for (std::size_t k = 0; k < heads.size(); ++k) {
    TableRow& row = AddRow(rows, heads[k].key, heads[k].kind, heads[k].caption, static_cast<int>(k));
    // A row with key K gets its panel at "compare/rows/K" and its labels at
    // "compare/rows/K/caption", "/left" and "/right".
    const std::string name = "compare/rows/" + row.key;
    AddPart(registry, row, "panel", name, w.rows[k]);
    AddPart(registry, row, "captionLabel", name + "/caption", w.captions[k]);
    AddPart(registry, row, "leftLabel", name + "/left", w.lefts[k]);
    AddPart(registry, row, "rightLabel", name + "/right", w.rights[k]);
  }
  // The rows are moved away here, so this has to follow the loop that fills them.
  registry.AddTable("compare/rows", std::move(rows));

  AddCaption("compareTitle", "템셋팅 비교");
  AddCaption("comparePickTitle", "비교할 두 템셋팅");
  AddCaption("compareFirst", "왼쪽");
  AddCaption("compareSecond", "오른쪽");
  AddCaption("compareButton", "비교하기");
  AddCaption("compareDifference", "전투력 차이");
  AddCaption("compareOnlyDifferences", "다른 것만 보기");
  registry.AddAction("compare/pick", [this](int) { settingComparePanel.TurnOnComparePick(); });
  registry.AddAction("compare/withOpen", [this](int) { settingComparePanel.TurnOnCompareWithOpen(); });
  registry.AddAction("compare/closePick", [this](int) { settingComparePanel.TurnOffComparePick(); });
  registry.AddAction("compare/show", [this](int) { settingComparePanel.CompareChosen(); });
  registry.AddAction("compare/close", [this](int) { settingComparePanel.TurnOffCompare(); });
  listMenu.AddEntry("compare/pick", "템셋팅 비교");
  settingMenu.AddEntry("compare/withOpen", "다른 템셋팅과 비교");
}

}  // namespace temset
