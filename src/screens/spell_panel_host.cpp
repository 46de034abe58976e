/*
 * Sets the scroll choosers in dependency order and reads back the panel's state. An attempt starts
 * again from family 0, then sets the family, the scroll and the amount, and last the chaos stats;
 * applying adds the button press. Pop-ups of a refused family stay in refusal_ until the next
 * attempt, so that they can still be listed afterwards.
 */
#include "screens/spell_panel_host.h"

namespace temset {

SpellPanelHost::SpellPanelHost(PanelContext& context) : context_(context) {}

Outcome SpellPanelHost::Show(const ScrollChoice& choice) {
  refusal_.clear();
  widgets_.spellDropdown1.SetValue(0);
  // Called directly, so the handler runs even if the dropdown already stood at 0.
  manager_.OnDropdown1Changed(widgets_.spellDropdown1);
  manager_.UpdateUpgradeCountText();

  // Marks where this family's pop-ups begin. With two messages before the choice and three after
  // it, only the one at index 2 is copied to refusal_.
  const std::size_t shown = context_.popUps.messages.size();
  if (Outcome o = Choose(widgets_.spellDropdown1, kFamilyName, choice.family); o.refused) return o;
  // Choose can succeed and the family still be set back, so the value is read again; a mismatch
  // counts as the refusal.
  if (widgets_.spellDropdown1.value() != choice.family) {
    refusal_.assign(context_.popUps.messages.begin() + static_cast<std::ptrdiff_t>(shown), context_.popUps.messages.end());
    // A family set back without a pop-up: the item has no upgrade slots, as its label says.
    return {true, refusal_.empty() ? std::vector{widgets_.upgradeCountText.text()} : refusal_};
  }
  if (choice.option)
    if (Outcome o = Choose(widgets_.spellDropdown2, kOptionName, *choice.option); o.refused) return o;
  if (choice.amount)
    if (Outcome o = Choose(widgets_.spellDropdown3, kAmountName, *choice.amount); o.refused) return o;
  if (!choice.chaos.empty()) {
    // The size is checked before the loop indexes the vector, which holds one option per stat in
    // the order of kChaosNames. An empty vector skips the whole block.
    if (choice.family != static_cast<int>(ScrollFamily::Chaos) || choice.chaos.size() != kChaosStats)
      return Outcome::Refused("the chaos choosers take eight options, for the chaos scroll only");
    for (std::size_t k = 0; k < kChaosStats; ++k) {
      const std::string_view name = kChaosNames[k];
      // The panel shows no chooser for a stat the item lacks; nothing but "+0" can be meant for it.
      if (!widgets_.chaosSpellDropdownParents[k].shown() && choice.chaos[k] != 0)
        return Outcome::Refused(std::string(name) + ": the item has none, so the panel shows no chooser for it");
      // A refusal here ends the loop without undoing the choosers already set.
      if (Outcome o = Choose(widgets_.chaosSpellDropdowns[k], name, choice.chaos[k]); o.refused) return o;
    }
  }
  return {};
}

Outcome SpellPanelHost::Apply(const ScrollChoice& choice) {
  if (Outcome o = Show(choice); o.refused) return o;
  return context_.Press([this] { manager_.SpellApply(); }, [this] { return Notice(); });
}

std::vector<PanelLine> SpellPanelHost::Lines() const {
  std::vector<PanelLine> lines{PanelLine::Of(std::string(kFamilyName), widgets_.spellDropdown1)};
  if (widgets_.spellDropdown2Parent.shown())
    lines.push_back(PanelLine::Of(std::string(kOptionName), widgets_.spellDropdown2));
  if (widgets_.spellDropdown3Parent.shown())
    lines.push_back(PanelLine::Of(std::string(kAmountName), widgets_.spellDropdown3));
  if (widgets_.chaosSpellPanel.shown())
    for (std::size_t k = 0; k < kChaosStats; ++k)
      if (widgets_.chaosSpellDropdownParents[k].shown())
        lines.push_back(PanelLine::Of(std::string(kChaosNames[k]), widgets_.chaosSpellDropdowns[k]));
  for (const Label& text : widgets_.spellInfoTexts)
    if (!text.text().empty()) lines.push_back(PanelLine::Of(text));
  lines.push_back(PanelLine::Of(widgets_.upgradeCountText));
  if (!widgets_.powerText.text().empty()) lines.push_back(PanelLine::Of(widgets_.powerText));
  for (const std::string& popUp : refusal_) lines.push_back(PanelLine::Text(popUp));
  return lines;
}

std::vector<std::string> SpellPanelHost::Notice() const {
  const Item* item = context_.info.GetCurItem();
  const int family = widgets_.spellDropdown1.value();
  const bool needsSlot = family != static_cast<int>(ScrollFamily::Reset) && family != static_cast<int>(ScrollFamily::Lucky);
  // The null test comes first because the slot test reads the item. With remainingUpgrade at 0 the
  // slot label is returned, except for the Reset and Lucky families, which need no slot and go on
  // to the first preview line if it has text.
  if (item == nullptr || (needsSlot && item->remainingUpgrade < 1) || widgets_.spellInfoTexts[0].text().empty())
    return {widgets_.upgradeCountText.text()};
  return {widgets_.spellInfoTexts[0].text()};
}

std::vector<std::string> SpellPanelHost::FamilyOptions() { return {kScrollFamilyLabels.begin(), kScrollFamilyLabels.end()}; }
std::vector<std::string> SpellPanelHost::ChaosOptions() { return ChaosOptionLabels(); }
std::vector<std::string> SpellPanelHost::AmountOptions() { return YggdrasilAmountLabels(); }

}  // namespace temset
