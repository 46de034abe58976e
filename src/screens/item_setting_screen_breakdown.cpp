/*
 * Connects the breakdown panel to the registry and to the combat power figure. The row widgets
 * have a fixed number and are registered once; later refreshes go through breakdownPanel, which
 * owns them, and leave the tables as they are.
 */
#include "screens/item_setting_screen.h"
#include "screens/registry_tables.h"

namespace temset {

// The breakdown of the combat power: opened by a tap on the figure, its factor rows and its share rows
// (row k the k-th largest share) as declared tables, filled again after every figure shown.
void ItemSettingScreen::RegisterBreakdown() {
  BreakdownPanel& b = breakdownPanel;
  registry.Add(b.panel->name(), *b.panel);
  registry.Add("breakdown/figure", b.figure);
  registry.Add(b.factorsPanel.name(), b.factorsPanel);
  registry.Add(b.noShares.name(), b.noShares);

  std::vector<TableRow> factors;
  // Called with an empty breakdown just for the keys. Line i is paired with b.factors[i], so
  // FactorLines has to return at least that many lines, in the order of the widgets.
  const auto lines = FactorLines({});
  for (std::size_t i = 0; i < b.factors.size(); ++i) {
    TableRow& row = AddRow(factors, lines[i].key, "factor");
    const std::string name = "breakdown/factors/" + row.key;
    AddPart(registry, row, "nameLabel", name + "/name", b.factors[i].name);
    AddPart(registry, row, "valueLabel", name + "/value", b.factors[i].value);
  }
  registry.AddTable("breakdown/factors", std::move(factors));

  std::vector<TableRow> shares;
  for (std::size_t k = 0; k < b.shares.size(); ++k) {
    // The key is the rank and not the item: "breakdown/shares/0" stays the largest share,
    // whichever item holds it.
    TableRow& row = AddRow(shares, std::to_string(k), "share");
    const std::string name = "breakdown/shares/" + row.key;
    AddPart(registry, row, "panel", name, b.shares[k].panel);
    AddPart(registry, row, "nameLabel", name + "/name", b.shares[k].name);
    AddPart(registry, row, "slotLabel", name + "/slot", b.shares[k].slot);
    AddPart(registry, row, "valueLabel", name + "/value", b.shares[k].value);
  }
  registry.AddTable("breakdown/shares", std::move(shares));

  AddCaption("breakdownTitle", "전투력 구성");
  AddCaption("breakdownOpen", "구성 보기");
  AddCaption("breakdownFormula", "전투력 = 최종 배율 × 크리티컬 데미지 × 스탯 계수 × 공격력 × 데미지");
  AddCaption("breakdownShares", "장비별 몫: 벗으면 바뀌는 전투력, 큰 것부터");
  AddCaption("breakdownNoShares", "장착한 아이템이 없습니다.");
  registry.AddAction("breakdown/open", [this](int) { breakdownPanel.Open(); });
  registry.AddAction("breakdown/close", [this](int) { breakdownPanel.Close(); });
  // Set while the screen is being constructed and before the saved settings are loaded, so a
  // figure shown during loading refreshes the breakdown too.
  ui.onCombatPowerShown = [this] { breakdownPanel.Refresh(); };
}

}  // namespace temset
