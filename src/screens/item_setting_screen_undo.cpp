/*
 * Registers the undo and redo controls, whose two actions call settingUndo.
 */
#include "screens/item_setting_screen.h"

namespace temset {

void ItemSettingScreen::RegisterUndo() {
  // These two go in under their own names, while the icons get fixed keys.
  registry.Add(settingUndo.canUndo.name(), settingUndo.canUndo);
  registry.Add(settingUndo.canRedo.name(), settingUndo.canRedo);
  registry.Add("setting/undoIcon", settingUndo.undoIcon);
  registry.Add("setting/redoIcon", settingUndo.redoIcon);
  AddCaption("undo", "되돌리기");
  AddCaption("redo", "다시 하기");
  registry.AddAction("Undo", [this](int) { settingUndo.Undo(); });
  registry.AddAction("Redo", [this](int) { settingUndo.Redo(); });
}

}  // namespace temset
