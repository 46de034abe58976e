#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "evaluation/item_setting_logic.h"
#include "evaluation/setting_history.h"
#include "storage/is_file_manager.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// The one road of every change to the open setting. The change is made on a copy and the copy is saved;
// only after a successful save does it replace the setting in memory, and then the combat power is shown
// anew, the screen redrawn and the change confirmed. When the save fails the user has been told and memory
// still equals the file.
class SettingChanges {
 public:
  // Changes the copy; false leaves everything as it was (nothing is saved).
  using Edit = std::function<bool(ItemSettingData&)>;

  SettingChanges(ItemSettingLogic& itemSettingLogic, ISFileManager& fileManager, ItemSettingUIBase& ui,
                 PopUpSink& popUps)
      : logic_(itemSettingLogic), fileManager_(fileManager), ui_(ui), popUps_(popUps) {}

  // True when the change was made and saved. `redraw` runs after the combat power is shown, before the
  // confirmation (none when empty).
  bool Apply(const Edit& edit, const std::function<void()>& redraw = {}, std::string_view confirmation = {});

  // The open setting as it was before its last applied change, or with the last undone change made again,
  // saved the same way: on success memory takes it, the combat power is shown, `redraw` runs and the step
  // is said in a pop-up; when the save fails (the user has been told) or there is no such step, nothing
  // changed, the history neither. Both need the logic's history.
  bool Undo(const std::function<void()>& redraw = {});
  bool Redo(const std::function<void()>& redraw = {});

 private:
  bool Step(bool forward, const std::function<void()>& redraw);

  ItemSettingLogic& logic_;
  ISFileManager& fileManager_;
  ItemSettingUIBase& ui_;
  PopUpSink& popUps_;
};

// The combat-power text the open setting would show after `edit`, found on a copy: nothing is saved,
// shown or changed. Empty when the edit refuses.
std::string PowerAfter(const ItemSettingLogic& itemSettingLogic, const SettingChanges::Edit& edit);

}  // namespace temset
