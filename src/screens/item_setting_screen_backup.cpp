/*
 * Puts backup and restore on the settings list. The panels and fields registered here belong to
 * backupWidgets, the struct backupUI was constructed over, so an action only has to call backupUI
 * and the result appears in the registered widgets. Both flows begin at an entry of the list's
 * menu; a restore may pass through the clash question before its report.
 */
#include "screens/item_setting_screen.h"

namespace temset {

// "모두 백업" and "백업에서 복원" in the settings list's menu, their forms, the clash question and the report.
void ItemSettingScreen::RegisterBackup() {
  BackupWidgets& w = backupWidgets;
  for (auto* panel : {&w.backupPanel, &w.restorePanel, &w.clashPanel, &w.reportPanel})
    registry.Add((*panel)->name(), **panel);
  registry.Add("backup/path", w.backupPath);
  registry.Add("restore/path", w.restorePath);
  registry.Add("restore/clashQuestion", w.clashQuestion);
  registry.Add("restore/clashForAll", w.clashForAll);
  registry.Add("restore/report", w.report);

  AddCaption("backupTitle", "모두 백업");
  AddCaption("backupHint", "모든 템셋팅을 zip 파일 하나에 담습니다. 저장할 파일의 전체 경로:");
  AddCaption("backUp", "백업");
  AddCaption("restoreTitle", "백업에서 복원");
  AddCaption("restoreHint", "백업 파일(zip)의 전체 경로:");
  AddCaption("restore", "복원");
  AddCaption("restoreClashTitle", "이름이 겹칩니다");
  AddCaption("clashSkip", "건너뛰기");
  AddCaption("clashKeepBoth", "둘 다 유지(새 이름)");
  AddCaption("clashReplace", "바꾸기");
  AddCaption("clashForAll", "겹치는 이름 모두 같은 답으로");
  AddCaption("restoreReportTitle", "복원 결과");
  AddCaption("ok", "확인");

  registry.AddAction("TurnOnBackup", [this](int) { backupUI.TurnOnBackup(); });
  registry.AddAction("TurnOffBackup", [this](int) { backupUI.TurnOffBackup(); });
  registry.AddAction("BackUpAll", [this](int) { backupUI.BackUpAll(); });
  registry.AddAction("TurnOnRestore", [this](int) { backupUI.TurnOnRestore(); });
  registry.AddAction("TurnOffRestore", [this](int) { backupUI.TurnOffRestore(); });
  registry.AddAction("RestoreFromArchive", [this](int) { backupUI.RestoreFromArchive(); });
  // The three clash buttons end in one method, AnswerClash, and differ only in the answer fixed
  // here.
  registry.AddAction("RestoreSkip", [this](int) { backupUI.AnswerClash(ClashAnswer::Skip); });
  registry.AddAction("RestoreKeepBoth", [this](int) { backupUI.AnswerClash(ClashAnswer::KeepBoth); });
  registry.AddAction("RestoreReplace", [this](int) { backupUI.AnswerClash(ClashAnswer::Replace); });
  registry.AddAction("TurnOffRestoreReport", [this](int) { backupUI.TurnOffReport(); });
  // The first text repeats the name of an action registered above, so the two have to be renamed
  // together.
  listMenu.AddEntry("TurnOnBackup", "모두 백업");
  listMenu.AddEntry("TurnOnRestore", "백업에서 복원");
}

}  // namespace temset
