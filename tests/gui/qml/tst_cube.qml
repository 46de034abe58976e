import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The potential panel as a player uses it: a level-200 sword gets a legendary upper and a unique lower
    // potential.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) at 0 stars enters the figure as the level-200 dagger (attack 276): STR 4 + 100 + 1314 = 1418,
    // DEX 104, damage 100 + 30 = 130 %, critical factor 1.35:
    //   before:  S = (4 x 1418 + 104) / 100 = 57.76; trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.79) = 27977.
    //   upper legendary 공격력 +12 %, 보스 +40 %, STR +12 %; lower unique 보스 +12 %, 공격력 +11, 데미지 +4 %:
    //            STR trunc(1418 x 112 / 100) = 1588, S = (6352 + 104) / 100 = 64.56;
    //            attack trunc((276 + 11) x 112 / 100) = trunc(321.44) = 321; damage 130 + 40 + 12 + 4 = 186 %:
    //            trunc(1.35 x 64.56 x 321 x 1.86) = trunc(52037.36) = 52037.
    //   upper cleared (grade 0): STR 1418, S = 57.76, attack 287, damage 146 %:
    //            trunc(1.35 x 57.76 x 287 x 1.46) = trunc(32673.50) = 32673.
    ScreenTestCase {
        name: "CubePanel"
        root: root

        function plain(text) { return text.replace(/<[^>]*>/g, "") }
        function openSettingNamed(name) {
            var list = waitFor("settingList")
            for (var i = 0; i < list.count; ++i) {
                var entry = waitFor("settingEntry" + i)
                if (entry.text0 === name) return tapItem(entry, name)
            }
            fail("no setting " + name)
        }
        function options(boxName) { return App.dropdown(waitFor(boxName).dropdownName).options }
        // Picks the option with that text, as a player reads the list.
        function chooseText(boxName, text) {
            scrollTo("infoScroll", boxName)
            var index = options(boxName).indexOf(text)
            verify(index >= 0, boxName + " offers no " + text)
            choose(boxName, index)
            compare(find(boxName).displayText, text)
        }
        function chooseAt(boxName, grade) {
            scrollTo("infoScroll", boxName)
            choose(boxName, grade)
        }

        function test_legendary_upper_and_unique_lower_on_a_sword() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            choose("classGroupBox", 1)   // 전사
            choose("classBox", 1)        // 히어로
            typeInto("nameField", "", "큐브셋")
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            openSettingNamed("큐브셋")
            tryVerify(() => find("itemSettingCanvas").visible)

            tap("slot7")
            tryVerify(() => find("itemSelectCanvas").visible)
            choose("itemClassGroupBox", 1)
            var sword = browserEntry("아케인셰이드 세이버")
            compare(sword.text0, "아케인셰이드 세이버")
            tapItem(sword, "the sword's entry")
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
            tryCompare(find("combatPower"), "text", "2만7977")
            compare(find("slot7").border.width, 1)  // no potential: no frame

            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            choose("enforcesBox", 4)
            tryVerify(() => find("cubePanel") !== null && find("cubePanel").visible)
            compare(options("cubeGrade_up"), ["잠재옵션 없음", "레어", "에픽", "유니크", "레전더리"])
            compare(find("cubeGrade_down").displayText, "잠재옵션 없음")
            verify(!find("cubeLine1_up").visible)

            chooseAt("cubeGrade_up", 4)
            tryVerify(() => find("cubeLine1_up").visible)
            // Line 1 rolls the legendary lines only; lines 2 and 3 the unique ones too.
            verify(options("cubeLine1_up").indexOf("공격력 : +9%") < 0)
            verify(options("cubeLine2_up").indexOf("공격력 : +9%") >= 0)
            chooseText("cubeLine1_up", "공격력 : +12%")
            chooseText("cubeLine2_up", "보스 몬스터 공격 시 데미지 : +40%")
            chooseText("cubeLine3_up", "STR : +12%")
            chooseAt("cubeGrade_down", 3)
            chooseText("cubeLine1_down", "보스 몬스터 공격 시 데미지 : +12%")
            chooseText("cubeLine2_down", "공격력 : +11")
            chooseText("cubeLine3_down", "데미지 : +4%")
            scrollTo("infoScroll", "cubeApplyButton")
            tap("cubeApplyButton")
            tryVerify(() => popUpTexts().indexOf("큐브 옵션이 적용되었습니다.") >= 0)
            tryCompare(find("combatPower"), "text", "5만2037")

            // The detail panel shows both potentials with their grades.
            compare(plain(App.label(infoRow("potential").nameLabel).text), "잠재옵션(레전더리)")
            compare(plain(App.label(infoRow("potential1").valueLabel).text), "공격력 : +12%")
            compare(plain(App.label(infoRow("potential2").valueLabel).text), "보스 몬스터 공격 시 데미지 : +40%")
            compare(plain(App.label(infoRow("additionalPotential").nameLabel).text), "에디셔널 잠재옵션(유니크)")
            compare(plain(App.label(infoRow("additionalPotential2").valueLabel).text), "공격력 : +11")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)

            // The equipment window's frame takes the higher grade: legendary.
            tryVerify(() => Qt.colorEqual(find("slot7").border.color, "#b3ff1a"))
            compare(find("slot7").border.width, 3)

            // Reopening the panel restores what was applied; grade 0 then clears the upper potential and the
            // frame falls back to the lower grade (unique).
            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            chooseAt("enforcesBox", 4)
            tryVerify(() => find("cubePanel") !== null && find("cubePanel").visible)
            compare(find("cubeGrade_up").displayText, "레전더리")
            compare(find("cubeLine2_up").displayText, "보스 몬스터 공격 시 데미지 : +40%")
            compare(find("cubeLine3_down").displayText, "데미지 : +4%")
            chooseAt("cubeGrade_up", 0)
            tryVerify(() => !find("cubeLine1_up").visible)
            scrollTo("infoScroll", "cubeApplyButton")
            tap("cubeApplyButton")
            tryCompare(find("combatPower"), "text", "3만2673")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            tryVerify(() => Qt.colorEqual(find("slot7").border.color, "#fff300"))

            // The setting goes again, so that the next test file finds the folder as it was.
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
