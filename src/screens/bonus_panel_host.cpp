/*
 * Drives the bonus-stat manager through widgets that the host owns, as a user would: reset, choose
 * each kind and then its value, press apply. Each step can end in a refusal that carries a text
 * for the caller. Apply runs all of Show first, and Lines reads the state of the same widgets
 * back.
 */
#include "screens/bonus_panel_host.h"

namespace temset {
namespace {

// The pointers go into the host's own array, whose elements never move, so they hold for as long
// as the array lives.
template <std::size_t N>
std::vector<Dropdown*> Pointers(std::array<Dropdown, N>& dropdowns) {
  std::vector<Dropdown*> pointers;
  for (Dropdown& d : dropdowns) pointers.push_back(&d);
  return pointers;
}

// The screen fills the kind dropdowns before the panel's manager binds them.
template <std::size_t N>
std::array<Dropdown, N>& WithKindLabels(std::array<Dropdown, N>& kinds) {
  const auto& labels = AdditionalKindLabels();
  for (Dropdown& kind : kinds) kind.AddOptions({labels.begin(), labels.end()});
  return kinds;
}

}  // namespace

// The manager is given pointers to the dropdowns and explanations, so the class must declare those
// members before manager_: members are built in declaration order and destroyed in reverse.
BonusPanelHost::BonusPanelHost(PanelContext& context)
    : context_(context),
      manager_(context.info, context.logic, context.fileManager, context.popUps, Pointers(WithKindLabels(kinds_)),
               Pointers(values_), {&explanations_[0], &explanations_[1]}) {}

Outcome BonusPanelHost::Show(std::span<const BonusChoice> lines) {
  manager_.UIReset();
  if (lines.size() > kLines) return Outcome::Refused("the bonus-stat panel has " + std::to_string(kLines) + " lines");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BonusChoice& line = lines[i];
    if (Outcome o = Choose(kinds_[i], KindName(i), line.kind); o.refused) return o;
    // Choosing a kind can make the panel change the dropdown again, so the value is read back. If
    // it differs and the second explanation is shown, that text is the reason; otherwise the
    // message names the kind and the first label.
    if (kinds_[i].value() != line.kind) {
      if (explanations_[1].shown()) return Outcome::Refused(Explanation());
      const auto& labels = AdditionalKindLabels();
      return Outcome::Refused(KindName(i) + ": the panel sets " +
                              std::string(labels[static_cast<std::size_t>(line.kind)]) + " back to " +
                              std::string(labels[0]));
    }
    // A line without a kind has no value to choose.
    if (line.kind == 0 && line.value == 0) continue;
    if (Outcome o = Choose(values_[i], ValueName(i), line.value); o.refused) return o;
  }
  return {};
}

Outcome BonusPanelHost::Apply(std::span<const BonusChoice> lines) {
  if (Outcome o = Show(lines); o.refused) return o;
  // The panel refuses silently; its explanation says why.
  return context_.Press([this] { manager_.AdditionalApply(); }, [this] { return std::vector{Explanation()}; });
}

std::string BonusPanelHost::Explanation() const {
  return std::string(AdditionalExplanationTexts()[explanations_[1].shown() ? 1 : 0]);
}

std::vector<PanelLine> BonusPanelHost::Lines() const {
  std::vector<PanelLine> lines;
  for (std::size_t k = 0; k < explanations_.size(); ++k)
    if (explanations_[k].shown()) lines.push_back(PanelLine::Text(std::string(AdditionalExplanationTexts()[k])));
  for (std::size_t i = 0; i < kLines; ++i) {
    lines.push_back(PanelLine::Of(KindName(i), kinds_[i]));
    lines.push_back(PanelLine::Of(ValueName(i), values_[i]));
  }
  if (!manager_.powerText.text().empty()) lines.push_back(PanelLine::Of(manager_.powerText));
  return lines;
}

}  // namespace temset
