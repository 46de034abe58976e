#pragma once

#include "enhancement/item_info.h"
#include "evaluation/setting_history.h"
#include "platform/widgets.h"
#include "screens/item_setting_ui.h"

namespace temset {

// Undo and redo in the open setting: keeps its history while it is open (from showing the setting panel
// to hiding it), and after a step has the screen follow: the combat power, the equipment window and the
// inventory, the level and extra-stat fields, the set-effect screen and the detail panel when they are
// open (the detail panel closes when the item it showed is no longer where it was).
class SettingUndo {
 public:
  SettingUndo(ItemSettingUI& ui, ItemSettingWidgets& widgets, ItemInfo& itemInfo, PopUpSink& popUps);
  ~SettingUndo();
  SettingUndo(const SettingUndo&) = delete;
  SettingUndo& operator=(const SettingUndo&) = delete;

  bool Undo() { return Step(false); }
  bool Redo() { return Step(true); }

  SettingHistory history;
  // Shown while there is a step to undo / to redo: the buttons are enabled by them.
  Panel canUndo{"setting/canUndo"};
  Panel canRedo{"setting/canRedo"};
  // The buttons' pictures.
  Image undoIcon, redoIcon;

 private:
  bool Step(bool forward);
  void FollowDetailPanel(const Item* shownBefore);

  ItemSettingUI& ui_;
  ItemSettingWidgets& widgets_;
  ItemInfo& itemInfo_;
  PopUpSink& popUps_;
  int canvasSubscription_ = 0;
};

}  // namespace temset
