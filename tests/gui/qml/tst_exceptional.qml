import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The exceptional panel as a player uses it: a belt that takes the enhancement gets its lines once and
    // loses them again; a weapon cannot take it.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) at 0 stars enters the figure as the level-200 dagger (attack 276); 몽환의 벨트 adds STR and
    // DEX 50 and attack 6 (one piece of its set gives nothing). STR 4 + 100 + 50 + 1314 = 1468, DEX 154,
    // damage 130 %, critical factor 1.35:
    //   plain:     S = (4 x 1468 + 154) / 100 = 60.26, attack 282; trunc(1.35 x 60.26 x 282 x 1.30) = trunc(29823.28).
    //   enhanced:  STR and DEX +20, attack +15: S = (4 x 1488 + 174) / 100 = 61.26, attack 297;
    //              trunc(1.35 x 61.26 x 297 x 1.30) = trunc(31930.86) = 31930.
    EnhancementTestCase {
        name: "ExceptionalPanel"
        root: root

        function test_a_belt_enhanced_and_back() {
            openNewHeroSetting("익셉셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            addToSlot(8, "몽환의 벨트", 0)
            tryCompare(find("combatPower"), "text", "2만9823")

            openPanel(8, 5, "exceptionalPanel")
            verify(!find("exceptionalImpossible").visible)
            compare(shown("exceptionalPartName"), "악몽의 조각")
            verify(find("exceptionalPartImage").status === Image.Ready, "the part's picture is drawn")
            var granted = "STR : +20\nDEX : +20\nINT : +20\nLUK : +20\n공격력 : +15\n마력 : +15\n최대 HP : +1000\n최대 MP : +1000"
            compare(App.label("exceptional/lines").text, granted)
            compare(find("exceptionalLines").lineCount, 8)
            verify(!infoRowShown("exceptional"))

            tapInPanel("applyExceptionalButton")
            tryVerify(() => popUpTexts().indexOf("익셉셔널 강화가 적용되었습니다.") >= 0, 3000, "no confirmation")
            tryCompare(find("combatPower"), "text", "3만1930")
            tryVerify(() => shown("exceptionalLines") === "이미 익셉셔널 강화를 완료했습니다.")
            // The detail panel's exceptional section: the lines as the item shows them.
            verify(infoRowShown("exceptional"))
            compare(App.label(infoRow("exceptional").valueLabel).text,
                    "STR : +20\nDEX : +20\nINT : +20\nLUK : +20\n공격력 : +15\n마력 : +15\nMaxHP : +1000\nMaxMP : +1000")
            tapInPanel("applyExceptionalButton")  // once only
            wait(100)
            compare(find("combatPower").text, "3만1930")

            tapInPanel("resetExceptionalButton")
            tryVerify(() => popUpTexts().indexOf("익셉셔널 강화가 초기화되었습니다.") >= 0, 3000, "no confirmation")
            tryCompare(find("combatPower"), "text", "2만9823")
            tryVerify(() => shown("exceptionalLines") === granted)
            verify(!infoRowShown("exceptional"))
            closePanel()

            openPanel(7, 5, "exceptionalPanel")
            verify(find("exceptionalImpossible").visible)
            verify(!find("applyExceptionalButton").visible)
            closePanel()
            deleteAndLeave()
        }

        function infoRowShown(key) { return App.panel(infoRow(key).panel).shown }
    }
}
