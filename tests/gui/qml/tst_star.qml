import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The star panel as a player uses it: a sword from 0 stars to its maximum and back, then a level-140
    // ring made amazing with a stat bonus.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. With 아케인셰이드 세이버 (STR, DEX
    // 100; boss 30 %) at k stars the sword enters the figure as the level-200 dagger (attack 276) at k stars:
    // attack 276 + SF200W[k] + growth(276, k), the growth adding (running total / 50 + 1) per star for at
    // most 15 stars: 6, 12, 18, 24, 31, 38, 45, 52, 59, 66, 73, 80, 88, 96, 104. The sword's own stars give
    // STR and DEX SF200S[k]. STR 4 + 100 + 1314 + SF200S[k], DEX 4 + 100 + SF200S[k], damage 130 %.
    //   1 star:   STR 1420, DEX 106, S = (5680 + 106) / 100 = 57.86, attack 282:
    //             trunc(1.35 x 57.86 x 282 x 1.30) = trunc(28635.49) = 28635.
    //   25 stars: STR 1563, DEX 249, S = 65.01, attack 276 + 207 + 104 = 587: trunc(66972.33) = 66972.
    //   22 stars: the stats stay, attack 276 + 102 + 104 = 482: trunc(54992.61) = 54992.
    // 마이스터 링 (level 140; STR, DEX, INT, LUK 5; attack 1) in ring slot 0 adds 5 to STR and DEX and 1
    // attack: STR 1568, DEX 254, S = 65.26, attack 483: trunc(1.35 x 65.26 x 483 x 1.30) = trunc(55318.62).
    // Its first amazing step gives 17 to each of its stats and the "+2" bonus 2 more: STR 1587, DEX 273,
    // S = 66.21: trunc(1.35 x 66.21 x 483 x 1.30) = trunc(56123.90) = 56123.
    ScreenTestCase {
        name: "StarPanel"
        root: root

        // What a styled line reads on screen: its markup drawn, its entities shown as characters.
        function shown(name) {
            return find(name).text.replace(/<[^>]*>/g, "").replace(/&gt;/g, ">").replace(/&lt;/g, "<")
                .replace(/&amp;/g, "&")
        }
        function lineTexts() {
            var texts = []
            for (var i = 0; i < 8; ++i) {
                var line = find("starLine" + i)
                if (line && line.visible) texts.push(shown("starLine" + i))
            }
            return texts
        }
        function openSettingNamed(name) {
            var list = waitFor("settingList")
            for (var i = 0; i < list.count; ++i) {
                var entry = waitFor("settingEntry" + i)
                if (entry.text0 === name) return tapItem(entry, name)
            }
            fail("no setting " + name)
        }
        // A button of the detail panel, scrolled into view first: the rows above it grow as stars come.
        function tapInPanel(name) {
            scrollTo("infoScroll", name)
            tap(name)
        }
        function openStarPanelOf(slot) {
            tap("slot" + slot)
            tryVerify(() => find("itemSelectInfoPanel").visible)
            choose("enforcesBox", 3)
            tryVerify(() => find("starForcePanel") !== null && find("starForcePanel").visible)
        }

        function test_star_force_and_amazing() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            choose("classGroupBox", 1)   // 전사
            choose("classBox", 1)        // 히어로
            typeInto("nameField", "", "별셋")
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            openSettingNamed("별셋")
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

            // 0 stars: the sword's own attack grows by 283 / 50 + 1; the weapon table adds nothing yet.
            openStarPanelOf(7)
            showsCore("starViewBox")
            // The back key with a chooser's list open closes the list, not the panel under it.
            var viewBox = waitFor("starViewBox")
            scrollTo("infoScroll", "starViewBox")
            tapItem(viewBox, "starViewBox")
            tryVerify(() => viewBox.popup.opened, 3000, "the view list did not open")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !viewBox.popup.visible, 3000, "the view list did not close")
            wait(100)
            verify(find("itemSelectInfoPanel").visible, "the back key closed the detail panel")
            scrollTo("infoScroll", "starForceUpButton")
            tryVerify(() => shown("starStepLabel") === "0성 -> 1성", 3000, "starStepLabel reads " + shown("starStepLabel"))
            compare(lineTexts(), ["공격력 +6", "STR +2", "DEX +2", "최대 HP + 5", "최대 MP + 5"])
            tapInPanel("starForceUpButton")
            tryVerify(() => shown("starStepLabel") === "1성 -> 2성", 3000, "starStepLabel reads " + shown("starStepLabel"))
            // The rows above grew with the star; the view at its end keeps the button under the finger.
            var upButton = find("starForceUpButton"), view = find("infoScroll")
            tryVerify(() => {
                var p = upButton.mapToItem(view, 0, 0)
                return p.y >= 0 && p.y + upButton.height <= view.height
            }, 3000, "the star button left the view")
            tryVerify(() => shown("infoStars") === "1성", 3000, "infoStars reads " + shown("infoStars"))
            tryCompare(find("combatPower"), "text", "2만8635")

            for (var stars = 2; stars <= 25; ++stars) {
                tapInPanel("starForceUpButton")
                tryVerify(() => shown("infoStars") === stars + "성", 3000, "at " + stars)
            }
            tryVerify(() => shown("starStepLabel") === "25성(최대치)", 3000, "starStepLabel reads " + shown("starStepLabel"))
            compare(lineTexts(), ["스타포스 최대치 달성"])
            tryCompare(find("combatPower"), "text", "6만6972")
            tapInPanel("starForceUpButton")  // nothing more to add
            wait(100)
            compare(shown("infoStars"), "25성")

            for (var down = 0; down < 3; ++down) tapInPanel("starForceDownButton")
            tryVerify(() => shown("starStepLabel") === "22성 -> 23성", 3000, "starStepLabel reads " + shown("starStepLabel"))
            compare(lineTexts(), ["공격력 +34"])  // SF200W 136 - 102; the stats stop growing at 22
            tryCompare(find("combatPower"), "text", "5만4992")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)

            // A level-140 ring into the first ring slot, then its first amazing step with the "+2" bonus.
            tap("slot0")
            tryVerify(() => find("itemSelectCanvas").visible)
            var ring = browserEntry("마이스터 링")
            compare(ring.text0, "마이스터 링")
            tapItem(ring, "the ring's entry")
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
            tryCompare(find("combatPower"), "text", "5만5318")

            openStarPanelOf(0)
            scrollTo("infoScroll", "starViewBox")
            choose("starViewBox", 1)
            scrollTo("infoScroll", "amazingUpButton")
            tryVerify(() => shown("amazingStepLabel") === "0성 -> 1성", 3000, "amazingStepLabel reads " + shown("amazingStepLabel"))
            compare(lineTexts(), ["STR +17", "DEX +17", "INT +17", "LUK +17", "(보너스 능력치 미포함)"])
            verify(!find("amazingBonus0").visible && !find("amazingBonus2").visible)
            compare(find("amazingBonus1").count, 3)
            choose("amazingBonus1", 2)
            compare(find("amazingBonus1").displayText, "+2")
            tapInPanel("amazingUpButton")
            tryVerify(() => shown("amazingStepLabel") === "1성 -> 2성", 3000, "amazingStepLabel reads " + shown("amazingStepLabel"))
            compare(lineTexts(), ["STR +18", "DEX +18", "INT +18", "LUK +18", "(보너스 능력치 미포함)"])
            compare(find("amazingBonus1").displayText, "스텟 보너스")  // chosen anew for every step
            tryVerify(() => shown("infoStars") === "1성", 3000, "infoStars reads " + shown("infoStars"))
            tryCompare(find("combatPower"), "text", "5만6123")
            compare(popUpTexts().length, 0)  // star steps pop nothing up

            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
