import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // "모두 백업" and "백업에서 복원" as a player uses them: a backup at a typed path, settings lost and
    // changed, the backup restored with an answer for each name that is taken, the report read.
    ScreenTestCase {
        name: "BackupAndRestore"
        root: root

        readonly property string boss: "backup보스"
        readonly property string alt: "backup부캐"
        readonly property string hunt: "backup사냥"

        // The names of the list, as the list's model holds them.
        function listedNames() {
            var list = App.list("settingList"), names = []
            for (var i = 0; i < list.count; ++i) names.push(list.text(i, 0))
            return names
        }
        // A warrior: class option 1 히어로, 2 팔라딘.
        function create(name, classOption) {
            tap("newSettingButton")
            choose("classGroupBox", 1)
            choose("classBox", classOption === undefined ? 1 : classOption)
            typeInto("nameField", "", name)
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            tryVerify(() => listedNames().indexOf(name) >= 0, 3000, name)
        }
        function open(name) {
            var index = -1
            tryVerify(() => (index = listedNames().indexOf(name)) >= 0, 3000, name)
            var list = waitFor("settingList")
            list.positionViewAtIndex(index, ListView.Contain)
            tapItem(waitFor("settingEntry" + index), name)
            tryVerify(() => find("itemSettingCanvas").visible)
            tryCompare(find("settingHeading"), "text", name)
        }
        function remove(name) {
            open(name)
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryVerify(() => !find("itemSettingCanvas").visible)
            tryVerify(() => listedNames().indexOf(name) < 0, 3000, name)
        }
        function menu(entry) {
            tap("listMenuButton")
            tryVerify(() => find("listMenuPanel").visible)
            tap("menuEntry_" + entry)
            tryVerify(() => !find("listMenuPanel").visible)
        }
        function showsPopUp(text) {
            tryVerify(() => popUpTexts().indexOf(text) >= 0, 3000, "no pop-up " + Array.from(text).map(c => c.charCodeAt(0)))
        }
        function pad(n) { return n < 10 ? "0" + n : "" + n }

        function test_backup_then_restore_with_each_answer() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            create(boss)
            create(alt)
            create(hunt)
            var others = listedNames().length - 3

            // The form offers the home folder and the day's name.
            menu("TurnOnBackup")
            tryVerify(() => find("backupPanel").visible)
            var now = new Date()
            var fileName = "temset-백업-" + now.getFullYear() + pad(now.getMonth() + 1) + pad(now.getDate()) + ".zip"
            var offered = App.field("backup/path").text
            compare(offered.substr(offered.length - fileName.length - 1), "/" + fileName)
            var home = offered.substr(0, offered.length - fileName.length - 1)
            compare(find("backupPathField").text, offered)

            // A folder that is not there, and one nobody may write in: the form stays with the reason.
            typeInto("backupPathField", "/nonexistent/b.zip")
            tap("backUpButton")
            showsPopUp("그 경로의 폴더가 없습니다.")
            typeInto("backupPathField", "/proc/temset.zip")
            tap("backUpButton")
            showsPopUp("그곳에 백업 파일을 쓸 수 없습니다.")
            verify(find("backupPanel").visible)

            // The offered path with its file name typed over, sent with Enter.
            typeInto("backupPathField", home + "/gui.zip")
            compare(App.field("backup/path").text, home + "/gui.zip")
            keyClick(Qt.Key_Return)
            showsPopUp("템셋팅 " + (others + 3) + "개를 백업했습니다.")
            tryVerify(() => !find("backupPanel").visible)

            // One setting lost, one made again as a paladin at another level.
            remove(alt)
            remove(boss)
            create(boss, 2)
            open(boss)
            scrollTo("settingScroll", "levelField")
            typeInto("levelField", "200")
            scrollTo("settingScroll", "applyPlusStatsButton")
            tap("applyPlusStatsButton")
            showsPopUp("레벨 및 추가 스탯이 적용되었습니다.")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)

            // The form offers the backup just written.
            menu("TurnOnRestore")
            tryVerify(() => find("restorePanel").visible)
            compare(find("restorePathField").text, home + "/gui.zip")
            tap("restoreButton")
            // Every taken name is asked (the settings of other tests are left as they are).
            var asked = []
            for (var k = 0; k < others + 2; ++k) {
                tryVerify(() => find("restoreClashPanel").visible, 3000, "question " + k)
                var question = find("restoreClashQuestion").text
                asked.push(question)
                if (question === "\"" + boss + "\" 템셋팅이 이미 있습니다.\n백업의 것을 어떻게 할까요?") tap("clashReplaceButton")
                else if (question.indexOf("\"" + hunt + "\"") === 0) tap("clashKeepBothButton")
                else tap("clashSkipButton")
                wait(50)
            }
            verify(asked.some(q => q.indexOf("\"" + boss + "\"") === 0) && asked.some(q => q.indexOf("\"" + hunt + "\"") === 0), asked.length)
            tryVerify(() => find("restoreReportPanel").visible)
            verify(!find("restoreClashPanel").visible)

            // The report: the lost one added, the taken ones as answered.
            var report = find("restoreReportText").text.split("\n")
            compare(report[0], "추가 1개, 새 이름으로 추가 1개, 바꿈 1개" + (others > 0 ? ", 건너뜀 " + others + "개" : ""))
            verify(report.indexOf("· " + boss + ": 바꿈") > 0)
            verify(report.indexOf("· " + alt + ": 추가") > 0)
            verify(report.indexOf("· " + hunt + " → " + hunt + "복원: 새 이름으로 추가") > 0)
            tap("restoreReportOk")
            tryVerify(() => !find("restoreReportPanel").visible)

            // The list holds all four; the replaced one is the backup's hero at its level again.
            for (const name of [boss, alt, hunt, hunt + "복원"]) verify(listedNames().indexOf(name) >= 0, name)
            compare(listedNames().length, others + 4)
            open(boss)
            compare(find("classHeading").text, "직업 : 히어로")
            scrollTo("settingScroll", "levelField")
            compare(find("levelField").text, "260")
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryVerify(() => !find("itemSettingCanvas").visible)
            for (const name of [alt, hunt, hunt + "복원"]) remove(name)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }

        // The back key on a question stops the restore there: nothing more is written, the report says so.
        // Then one answer for every name taken: a single question.
        function test_the_back_key_stops_and_one_answer_serves_all() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            create(alt)
            create(hunt)
            var count = listedNames().length
            menu("TurnOnBackup")
            tryVerify(() => find("backupPanel").visible)
            var offered = App.field("backup/path").text
            var path = offered.substr(0, offered.lastIndexOf("/")) + "/stop.zip"
            typeInto("backupPathField", path)
            tap("backUpButton")
            tryVerify(() => !find("backupPanel").visible)

            menu("TurnOnRestore")
            tryVerify(() => find("restorePanel").visible)
            compare(find("restorePathField").text, path)
            tap("restorePathField")
            keyClick(Qt.Key_Return)
            tryVerify(() => find("restoreClashPanel").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => find("restoreReportPanel").visible)
            verify(!find("restoreClashPanel").visible)
            compare(find("restoreReportText").text.split("\n")[0], "건너뜀 " + count + "개")
            tap("restoreReportOk")
            tryVerify(() => !find("restoreReportPanel").visible)
            compare(listedNames().length, count)

            menu("TurnOnRestore")
            tap("restoreButton")
            tryVerify(() => find("restoreClashPanel").visible)
            verify(!find("clashForAllSwitch").checked)  // every restore starts asking one by one
            tap("clashForAllSwitch")
            tryVerify(() => App.toggle("restore/clashForAll").isOn)
            tap("clashSkipButton")
            tryVerify(() => find("restoreReportPanel").visible)
            compare(find("restoreReportText").text.split("\n")[0], "건너뜀 " + count + "개")
            tap("restoreReportOk")
            tryVerify(() => !find("restoreReportPanel").visible)
            compare(listedNames().length, count)
            remove(alt)
            remove(hunt)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
