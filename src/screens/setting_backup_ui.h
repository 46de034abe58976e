#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/panel_stack.h"
#include "platform/widgets.h"
#include "storage/is_file_manager.h"
#include "storage/setting_backup.h"
#include "storage/setting_restore.h"

namespace temset {

// The backup and restore forms of the settings list, the clash question and the restore's report.
struct BackupWidgets {
  std::shared_ptr<Panel> backupPanel = std::make_shared<Panel>("backupPanel");
  std::shared_ptr<Panel> restorePanel = std::make_shared<Panel>("restorePanel");
  std::shared_ptr<Panel> clashPanel = std::make_shared<Panel>("restoreClashPanel");
  std::shared_ptr<Panel> reportPanel = std::make_shared<Panel>("restoreReportPanel");
  InputField backupPath;  // where the archive goes
  InputField restorePath;  // the archive to restore
  Label clashQuestion;
  Toggle clashForAll;  // the answer also for every later name that is taken
  Label report;
};

// "모두 백업" and "백업에서 복원" from the settings list; the core in storage/ does the work.
class SettingBackupUI {
 public:
  // Backups are offered in `homeFolder` first.
  SettingBackupUI(PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager, BackupWidgets& widgets,
                  std::string homeFolder);

  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;

  // The form with a new archive's path in the home folder, named after the day.
  void TurnOnBackup();
  void TurnOffBackup();
  // Writes the archive at the typed path; the form stays open with a message when it cannot.
  void BackUpAll();
  // The form with the archive last written, else the newest backup in the home folder, else that folder.
  void TurnOnRestore();
  void TurnOffRestore();
  // Opens the typed archive and restores it, asking on each name taken, then shows the report.
  void RestoreFromArchive();
  void AnswerClash(ClashAnswer answer);
  void TurnOffReport();

 private:
  void Open(const std::shared_ptr<Panel>& panel);
  void Close(const std::shared_ptr<Panel>& panel);
  // Asks about `asked`, or shows the report when the restore is done.
  void Continue(const std::optional<std::string>& asked);
  // The question closed by the back key stops the restore there and shows what was done.
  void OnClashPanelChanged();

  PanelStack& panelStack_;
  PopUpSink& popUps_;
  ISFileManager& fileManager_;
  FileManagerTarget target_;
  BackupWidgets& w_;
  std::string homeFolder_;
  std::string lastBackup_;
  std::optional<SettingRestore> restore_;
  bool answering_ = false;  // the question is being closed by an answer, not by the back key
};

}  // namespace temset
