/*
 * Drives the cube manager through the potential panel's widgets for one side at a time. Apply
 * builds on Show, which opens the panel and chooses the grade, then picks the lines and presses
 * the button for that side. Refusals take their text from the side's notice or from the failed
 * choice.
 */
#include "screens/cube_panel_host.h"

namespace temset {

// The manager is handed the lists, the screen and the widgets, so the class declares it last: the
// others are built before it and outlive it.
CubePanelHost::CubePanelHost(PanelContext& context, const Resources& resources)
    : context_(context),
      lists_(resources),
      manager_(context.info, context.logic, screen_, context.popUps, lists_, widgets_) {}

CubePanelHost::~CubePanelHost() = default;

std::array<Dropdown, 4>& CubePanelHost::DropdownsOf(PotentialSide side) {
  return side == PotentialSide::Up ? widgets_.upP_Dropdowns : widgets_.downP_Dropdowns;
}
const std::array<Dropdown, 4>& CubePanelHost::DropdownsOf(PotentialSide side) const {
  return side == PotentialSide::Up ? widgets_.upP_Dropdowns : widgets_.downP_Dropdowns;
}
const Label& CubePanelHost::NoticeOf(PotentialSide side) const {
  return side == PotentialSide::Up ? widgets_.upNotice : widgets_.downNotice;
}

Outcome CubePanelHost::Show(PotentialSide side, int grade) {
  // Set before anything can be refused, so Lines reports this side even after a failed Show.
  shown_ = side;
  manager_.Init();
  std::array<Dropdown, 4>& d = DropdownsOf(side);
  // An item without this potential offers no grades: its notice says so.
  if (d[0].options().empty()) return Outcome::Refused(NoticeOf(side).text());
  if (Outcome o = Choose(d[0], kDropdownNames[0], grade); o.refused) return o;
  // Choosing the grade the panel opened on changes nothing: its lists are already there.
  return {};
}

Outcome CubePanelHost::Apply(PotentialSide side, int grade, const std::vector<int>& lines) {
  if (Outcome o = Show(side, grade); o.refused) return o;
  std::array<Dropdown, 4>& d = DropdownsOf(side);
  // With a real grade chosen, a notice ends the attempt before any line is touched. Grade 0 passes
  // on regardless of the notice.
  if (grade > 0 && !NoticeOf(side).text().empty()) return Outcome::Refused(NoticeOf(side).text());
  // Dropdown 0 is the grade, so lines[0] goes to dropdown 1 and lines[2] to dropdown 3. Further
  // entries are not read, and a shorter list leaves the remaining dropdowns as they are.
  for (std::size_t k = 0; k < lines.size() && k + 1 < d.size(); ++k)
    if (Outcome o = Choose(d[k + 1], kDropdownNames[k + 1], lines[k]); o.refused) return o;
  return context_.Press([this, side] { manager_.CubePotentialApply(side); },
                        [this, side] { return std::vector<std::string>{NoticeOf(side).text()}; });
}

std::vector<PanelLine> CubePanelHost::Lines() const {
  const PotentialSide side = shown_;
  std::vector<PanelLine> lines;
  const std::array<Dropdown, 4>& d = DropdownsOf(side);
  for (std::size_t k = 0; k < d.size(); ++k) lines.push_back(PanelLine::Of(std::string(kDropdownNames[k]), d[k]));
  if (!NoticeOf(side).text().empty()) lines.push_back(PanelLine::Of(NoticeOf(side)));
  // What the screen's button (both potentials) would do; the other potential's choosers hold the item's lines.
  if (!widgets_.powerText.text().empty()) lines.push_back(PanelLine::Of(widgets_.powerText));
  return lines;
}

}  // namespace temset
