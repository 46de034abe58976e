/*
 * Runs the backup and restore forms as panels on the shared back stack and leaves the archive work
 * to storage. A restore advances question by question: RestoreFromArchive runs it up to the first
 * taken name, Continue shows the question, AnswerClash resumes it, and Continue finally fills the
 * report. restore_ holds a value only from opening an archive until that report.
 */
#include "screens/setting_backup_ui.h"

#include <utility>

#include "storage/setting_backup.h"

namespace temset {

SettingBackupUI::SettingBackupUI(PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager,
                                 BackupWidgets& widgets, std::string homeFolder)
    : panelStack_(panelStack),
      popUps_(popUps),
      fileManager_(fileManager),
      target_(fileManager),
      w_(widgets),
      homeFolder_(std::move(homeFolder)) {
  w_.clashPanel->Subscribe([this] { OnClashPanelChanged(); });
}

void SettingBackupUI::Open(const std::shared_ptr<Panel>& panel) {
  if (!panel->shown()) panelStack_.PushAndSetTrue(panel);
}

// Only the panel on top is closed: the back stack pops whatever is on top.
void SettingBackupUI::Close(const std::shared_ptr<Panel>& panel) {
  if (panel->shown()) panelStack_.PopAndSetFalse();
}

void SettingBackupUI::TurnOnBackup() {
  w_.backupPath.SetText(DefaultBackupPath(homeFolder_, clock()));
  Open(w_.backupPanel);
}

void SettingBackupUI::TurnOffBackup() { Close(w_.backupPanel); }

void SettingBackupUI::BackUpAll() {
  if (!w_.backupPanel->shown()) return;
  const BackupResult result = BackUpSettings(fileManager_.folder(), w_.backupPath.text());
  popUps_.GeneratePopUp(result.message);
  if (!result.written) return;
  // Remembered only after a successful write, so the restore form never offers a path whose backup
  // failed.
  lastBackup_ = w_.backupPath.text();
  Close(w_.backupPanel);
}

void SettingBackupUI::TurnOnRestore() {
  std::string path = lastBackup_;
  if (path.empty()) path = NewestBackupIn(homeFolder_);
  // With nothing to offer, the field gets the folder ready for a file name: "/data" becomes
  // "/data/", while "/" stays as it is.
  if (path.empty()) path = homeFolder_ == "/" ? homeFolder_ : homeFolder_ + "/";
  w_.restorePath.SetText(std::move(path));
  Open(w_.restorePanel);
}

void SettingBackupUI::TurnOffRestore() { Close(w_.restorePanel); }

void SettingBackupUI::RestoreFromArchive() {
  if (!w_.restorePanel->shown()) return;
  std::string error;
  restore_ = SettingRestore::Open(w_.restorePath.text(), error);
  if (!restore_) {
    popUps_.GeneratePopUp(error);
    return;
  }
  Close(w_.restorePanel);
  // An "all" ticked in an earlier restore must not carry over into this one.
  w_.clashForAll.SetIsOn(false);
  Continue(restore_->Run(target_));
}

void SettingBackupUI::AnswerClash(ClashAnswer answer) {
  if (!restore_ || !w_.clashPanel->shown()) return;
  // Closing the panel notifies OnClashPanelChanged while the restore still waits for its answer;
  // without the flag that would stop the restore.
  answering_ = true;
  Close(w_.clashPanel);
  answering_ = false;
  Continue(restore_->Answer(answer, target_, w_.clashForAll.isOn()));
}

void SettingBackupUI::Continue(const std::optional<std::string>& asked) {
  if (asked) {
    w_.clashQuestion.SetText("\"" + *asked + "\" 템셋팅이 이미 있습니다.\n백업의 것을 어떻게 할까요?");
    Open(w_.clashPanel);
    return;
  }
  w_.report.SetText(restore_->Report());
  restore_.reset();
  Open(w_.reportPanel);
}

void SettingBackupUI::OnClashPanelChanged() {
  // Opening the panel notifies too, hence the shown() test.
  if (w_.clashPanel->shown() || answering_ || !restore_ || !restore_->asking()) return;
  restore_->Stop();
  Continue(std::nullopt);
}

void SettingBackupUI::TurnOffReport() { Close(w_.reportPanel); }

}  // namespace temset
