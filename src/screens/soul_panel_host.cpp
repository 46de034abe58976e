/*
 * Plays a user's steps on the soul widgets and reads back what they show. Each attempt begins with
 * a reset of the manager; the soul is chosen next, then its option, then the button is pressed. A
 * refused step ends the sequence at once and its outcome goes to the caller.
 */
#include "screens/soul_panel_host.h"

#include <string>

#include "rules/soul_options.h"

namespace temset {

SoulPanelHost::SoulPanelHost(PanelContext& context) : context_(context) {}

Outcome SoulPanelHost::Show(int soul) {
  manager_.UIReset();
  if (!widgets_.soulPanel.shown()) return Outcome::Refused(std::string(kSoulImpossibleText));
  return Choose(widgets_.soulDropdown, kSoulName, soul);
}

Outcome SoulPanelHost::Apply(int soul, int option) {
  if (Outcome o = Show(soul); o.refused) return o;
  // Checked before the choice, so that a soul without options is answered with the panel's own
  // notice and not as an option out of range.
  if (widgets_.soulOptionDropdown.options().empty()) return Outcome::Refused(widgets_.notice.text());
  if (Outcome o = Choose(widgets_.soulOptionDropdown, kOptionName, option); o.refused) return o;
  return context_.Press([this] { manager_.ApplySoul(); }, [this] { return std::vector{widgets_.notice.text()}; });
}

std::vector<PanelLine> SoulPanelHost::Lines() const {
  std::vector<PanelLine> lines;
  if (widgets_.impossible.shown()) lines.push_back(PanelLine::Text(std::string(kSoulImpossibleText)));
  // With the panel hidden neither dropdown is reported, so at most the notice pushed above is
  // returned.
  if (!widgets_.soulPanel.shown()) return lines;
  lines.push_back(PanelLine::Of(std::string(kSoulName), widgets_.soulDropdown));
  lines.push_back(PanelLine::Of(std::string(kOptionName), widgets_.soulOptionDropdown));
  if (!widgets_.notice.text().empty()) lines.push_back(PanelLine::Of(widgets_.notice));
  if (!widgets_.powerText.text().empty()) lines.push_back(PanelLine::Of(widgets_.powerText));
  return lines;
}

std::vector<std::string> SoulPanelHost::SoulNames() { return {kSoulNames.begin(), kSoulNames.end()}; }

std::vector<std::string> SoulPanelHost::OptionsOf(int soul) {
  const auto list = SoulOptionList(soul);
  return {list.begin(), list.end()};
}

}  // namespace temset
