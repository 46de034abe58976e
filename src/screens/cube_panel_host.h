#pragma once

#include <array>
#include <string>
#include <vector>

#include "enhancement/cube_manager.h"
#include "enhancement/cube_widgets.h"
#include "screens/no_setting_screen.h"
#include "screens/panel_session.h"
#include "storage/potential_lists.h"

namespace temset {

// The potential panel of a session: its widgets and the app's CubeManager over the session's item, with the
// shipped lists.
class CubePanelHost {
 public:
  // The names under which one potential's dropdowns are reported: the grade, then the three lines.
  static constexpr std::array<std::string_view, 4> kDropdownNames{"grade", "line1", "line2", "line3"};

  CubePanelHost(PanelContext& context, const Resources& resources);
  ~CubePanelHost();
  CubePanelHost(const CubePanelHost&) = delete;
  CubePanelHost& operator=(const CubePanelHost&) = delete;

  // Opens the panel, as the detail panel's selector does, and chooses grade option `grade` of `side`.
  Outcome Show(PotentialSide side, int grade);
  // The same, then options `lines` of the three line lists (none for grade 0), then the apply button for
  // that potential alone.
  Outcome Apply(PotentialSide side, int grade, const std::vector<int>& lines);

  // In screen order for the potential last shown: the grade dropdown, the three line dropdowns, the notice
  // when there is one.
  std::vector<PanelLine> Lines() const;

 private:
  std::array<Dropdown, 4>& DropdownsOf(PotentialSide side);
  const std::array<Dropdown, 4>& DropdownsOf(PotentialSide side) const;
  const Label& NoticeOf(PotentialSide side) const;

  PanelContext& context_;
  PotentialSide shown_ = PotentialSide::Up;
  PotentialLists lists_;
  CubeWidgets widgets_;
  // No equipment window to redraw without a screen.
  NoSettingScreen screen_;
  CubeManager manager_;
};

}  // namespace temset
