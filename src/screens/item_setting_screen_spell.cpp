#include "screens/item_setting_screen.h"
#include "screens/registry_tables.h"

namespace temset {

// The scroll panel: the three choosers, the chaos scroll's chooser per stat, the preview lines, the slot
// label and the apply button.
void ItemSettingScreen::RegisterSpell() {
  SpellWidgets& w = spellWidgets;
  registry.Add("spell/family", w.spellDropdown1);
  registry.Add("spell/option", w.spellDropdown2);
  registry.Add("spell/amount", w.spellDropdown3);
  registry.Add("spell/optionShown", w.spellDropdown2Parent);
  registry.Add("spell/amountShown", w.spellDropdown3Parent);
  registry.Add("spell/chaosPanel", w.chaosSpellPanel);
  registry.Add("spell/upgradeCountText", w.upgradeCountText);
  registry.Add("spell/power", w.powerText);

  AddLineTable(registry, "spell/lines", w.spellInfoTexts);

  // One chooser per stat, in the order the scroll reads them. Max HP and MP change by ten per step.
  std::vector<TableRow> chaos;
  for (std::size_t k = 0; k < kChaosStats; ++k) {
    const ScrollStatRow& s = kScrollStats[k];
    const bool tens = s.stat == ScrollStat::MaxHP || s.stat == ScrollStat::MaxMP;
    std::string caption(s.label);
    if (tens) caption += " (×10)";
    TableRow& row = chaos.emplace_back(TableRow{std::to_string(k), "chaos", std::move(caption), static_cast<int>(k), {}});
    const std::string base = "spell/chaos/" + row.key;
    row.models.emplace_back("panel", registry.Add(base, w.chaosSpellDropdownParents[k]));
    row.models.emplace_back("box", registry.Add(base + "/box", w.chaosSpellDropdowns[k]));
  }
  registry.AddTable("spell/chaos", std::move(chaos));

  AddCaption("spellPreview", "주문서 효과");
  AddCaption("chaosTitle", "능력치별 변화를 고르세요");
  AddCaption("spellApply", "주문서 적용");
  registry.AddAction("SpellApply", [this](int) { spellManager.SpellApply(); });
}

}  // namespace temset
