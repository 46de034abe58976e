/*
 * Runs the growth panel over one session's item, with the widgets as the only link between host
 * and manager. Apply resets the panel, turns a shown notice into a refusal, puts the amounts into
 * the dropdowns and then has the manager apply them. Lines only reads, so it reports what the last
 * reset or Apply left.
 */
#include "screens/growth_panel_host.h"

namespace temset {

GrowthPanelHost::GrowthPanelHost(PanelContext& context) : context_(context) {}

void GrowthPanelHost::Show() { manager_.UIReset(); }

Outcome GrowthPanelHost::Apply(const GrowthValues& amounts) {
  Show();
  if (widgets_.explanation1.shown()) return Outcome::Refused(std::string(kGrowthNotGrowingText));
  if (widgets_.explanation2.shown()) return Outcome::Refused(std::string(kGrowthNotHereText));
  // One index k runs through amounts, option_Dropdowns and kStatNames, so all three keep the order
  // STR, DEX, INT, LUK.
  for (std::size_t k = 0; k < amounts.size(); ++k) {
    Dropdown& dropdown = widgets_.option_Dropdowns[k];
    const std::string name(kStatNames[k]);
    if (dropdown.options().empty()) {
      if (amounts[k] != 0) return Outcome::Refused(name + ": this item does not grow " + name);
      continue;
    }
    // A refusal leaves here before ApplyGrowth runs, though dropdowns before k have already been
    // through Choose.
    if (Outcome o = Choose(dropdown, name, amounts[k]); o.refused) return o;
  }
  // Applying always goes through for an item the panel offers dropdowns for.
  return context_.Press([this] { manager_.ApplyGrowth(); }, [] { return std::vector<std::string>{}; });
}

std::vector<PanelLine> GrowthPanelHost::Lines() const {
  std::vector<PanelLine> lines;
  if (widgets_.explanation1.shown()) lines.push_back(PanelLine::Text(std::string(kGrowthNotGrowingText)));
  if (widgets_.explanation2.shown()) lines.push_back(PanelLine::Text(std::string(kGrowthNotHereText)));
  if (!widgets_.growthPanel.shown()) return lines;
  for (std::size_t k = 0; k < widgets_.option_Dropdowns.size(); ++k)
    if (!widgets_.option_Dropdowns[k].options().empty())
      lines.push_back(PanelLine::Of(std::string(kStatNames[k]), widgets_.option_Dropdowns[k]));
  if (!widgets_.powerText.text().empty()) lines.push_back(PanelLine::Of(widgets_.powerText));
  return lines;
}

}  // namespace temset
