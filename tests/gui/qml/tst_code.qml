import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // Share codes as players pass builds around: copied from one setting's menu, pasted into the list's
    // "코드로 가져오기" under a new name.
    EnhancementTestCase {
        name: "ShareCode"
        root: root

        // A hero of level 260 (a new setting's), no reboot, no extra stats, with 아케인셰이드 세이버 (STR, DEX
        // 100; boss 30 %), which at 0 stars enters the figure as the level-200 dagger (attack 276):
        // STR 4 + 100 + 1314 = 1418, DEX 104, S = (4 x 1418 + 104) / 100 = 57.76, damage 130 %:
        // trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.79) = 27977.
        readonly property string swordPower: "2만7977"

        function openFromList(name) {
            var list = waitFor("settingList")
            for (var i = 0; i < list.count; ++i) {
                var entry = waitFor("settingEntry" + i)
                if (entry.text0 === name) {
                    tapItem(entry, name)
                    tryVerify(() => find("itemSettingCanvas").visible)
                    return
                }
            }
            fail("no setting " + name)
        }
        function listed(name) {
            var entries = App.list("settingList")
            for (var i = 0; i < entries.count; ++i) if (entries.text(i, 0) === name) return true
            return false
        }
        function openImportForm() {
            tap("listMenuButton")
            tap("menuEntry_TurnOnImportCode")
            tryVerify(() => find("importCodePanel").visible)
            compare(find("importCodeField").text, "")
            compare(find("importNameField").text, "")
        }

        function test_1_a_copied_code_imports_under_a_new_name() {
            openNewHeroSetting("코드원본")
            addToSlot(7, "아케인셰이드 세이버", 1)
            tryCompare(find("combatPower"), "text", swordPower)
            tap("settingMenuButton")
            tap("menuEntry_CopyShareCode")
            tryVerify(() => popUpTexts().indexOf("템셋팅 코드를 복사했습니다.") >= 0, 3000, popUpTexts().join(" | "))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)

            openImportForm()
            var field = waitFor("importCodeField")
            tapItem(field, "importCodeField")
            tryVerify(() => field.activeFocus)
            keySequence(StandardKey.Paste)
            tryVerify(() => field.text.startsWith("TS1:") && field.text.length > 100, 3000, field.text.substr(0, 20))
            // The code suggests the name it was shared under; the player types another over it.
            tryCompare(find("importNameField"), "text", "코드원본")
            typeInto("importNameField", "", "코드사본")
            tap("importCodeButton")
            tryVerify(() => !find("importCodePanel").visible)
            tryVerify(() => popUpTexts().indexOf("코드로 템셋팅을 가져왔습니다.") >= 0, 3000, popUpTexts().join(" | "))
            verify(listed("코드원본") && listed("코드사본"))

            // The copy holds the sword and weighs the same.
            openFromList("코드사본")
            tryCompare(find("combatPower"), "text", swordPower)
            compare(find("settingHeading").text, "코드사본")
            deleteAndLeave()
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            openFromList("코드원본")
            deleteAndLeave()
        }

        function test_2_a_bad_code_is_refused_and_nothing_is_made() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            var count = App.list("settingList").count
            openImportForm()
            typeInto("importCodeField", "TS1:AAAA")
            typeInto("importNameField", "", "코드망가짐")
            tap("importCodeButton")
            tryVerify(() => popUpTexts().indexOf("템셋팅 코드가 손상되었습니다.") >= 0, 3000, popUpTexts().join(" | "))
            verify(find("importCodePanel").visible, "the form stays with its input")
            compare(find("importCodeField").text, "TS1:AAAA")
            typeInto("importCodeField", "hello")
            tap("importCodeButton")
            tryVerify(() => popUpTexts().indexOf("템셋팅 코드가 아닙니다. TS1: 로 시작하는 코드를 붙여 넣으시오.") >= 0,
                      3000, popUpTexts().join(" | "))
            compare(App.list("settingList").count, count)
            verify(!listed("코드망가짐"))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("importCodePanel").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
