import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The growth panel as a player uses it: a growing pendant gets its grown STR and DEX; a sword does not
    // grow.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) at 0 stars enters the figure as the level-200 dagger (attack 276); 피어리스 펜던트 adds
    // STR and DEX 5 and attack 2. STR 4 + 100 + 5 + 1314 = 1423, DEX 109, damage 130 %, critical factor 1.35:
    //   no growth:         S = (4 x 1423 + 109) / 100 = 58.01, attack 278;
    //                      trunc(1.35 x 58.01 x 278 x 1.30) = trunc(28302.50) = 28302.
    //   STR +10, DEX +3:   STR 1433, DEX 112, S = (5732 + 112) / 100 = 58.44;
    //                      trunc(1.35 x 58.44 x 278 x 1.30) = trunc(28512.29) = 28512.
    EnhancementTestCase {
        name: "GrowthPanel"
        root: root

        // A stat row's value as drawn, its spaces run together.
        function rowValue(key) { return plain(App.label(infoRow(key).valueLabel).text).replace(/\s+/g, " ") }

        function test_a_growing_pendant() {
            openNewHeroSetting("성장셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            addToSlot(5, "피어리스 펜던트", 0)
            tryCompare(find("combatPower"), "text", "2만8302")

            openPanel(5, 7, "growthPanel")
            verify(!find("growthNotGrowing").visible && !find("growthNotHere").visible)
            for (var k = 0; k < 4; ++k) {
                var box = find("growthBox" + k)
                verify(box.visible, "growthBox" + k)
                compare(box.count, 21)
                compare(box.displayText, "+0")
            }
            compare(App.dropdown(find("growthBox3").dropdownName).options[20], "+20")
            compare(rowValue("STR"), "+5")

            chooseInPanel("growthBox0", 10)
            chooseInPanel("growthBox1", 3)
            tapInPanel("applyGrowthButton")
            tryVerify(() => popUpTexts().indexOf("아이템 성장이 적용되었습니다.") >= 0, 3000, "no confirmation")
            tryCompare(find("combatPower"), "text", "2만8512")
            // The growth is carried in the scroll layer of the stat rows.
            tryVerify(() => rowValue("STR") === "+15(5 +10)", 3000, "STR reads " + rowValue("STR"))
            compare(rowValue("DEX"), "+8(5 +3)")
            compare(rowValue("INT"), "+5")
            chooseInPanel("growthBox0", 0)
            closePanel()

            openPanel(5, 7, "growthPanel")
            compare(find("growthBox0").displayText, "+10")
            compare(find("growthBox1").displayText, "+3")
            compare(find("growthBox2").displayText, "+0")
            closePanel()

            openPanel(7, 7, "growthPanel")
            verify(find("growthNotGrowing").visible)
            verify(!find("applyGrowthButton").visible)
            closePanel()
            deleteAndLeave()
        }
    }
}
