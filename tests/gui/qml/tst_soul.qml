import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The soul panel as a player uses it: a sword takes a soul of the flat list, then a great soul in its
    // place.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) at 0 stars enters the figure as the level-200 dagger (attack 276): STR 4 + 100 + 1314 = 1418,
    // DEX 104, damage 130 %, critical factor 1.35:
    //   no soul:        S = (4 x 1418 + 104) / 100 = 57.76; trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.79).
    //   "ALL : +5":     STR 1423, DEX 109, S = (5692 + 109) / 100 = 58.01;
    //                   trunc(1.35 x 58.01 x 276 x 1.30) = trunc(28098.88) = 28098.
    //   "마력 : +3%":   a hero's figure takes no magic attack: 27977 again.
    EnhancementTestCase {
        name: "SoulPanel"
        root: root

        function options(boxName) { return App.dropdown(waitFor(boxName).dropdownName).options }

        function test_a_flat_soul_then_a_great_soul_on_a_sword() {
            openNewHeroSetting("소울셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            tryCompare(find("combatPower"), "text", "2만7977")

            openPanel(7, 6, "soulPanel")
            verify(!find("soulImpossible").visible)
            compare(options("soulBox").length, 15)
            compare(options("soulBox")[0], "위대한 시그너스의 소울")
            compare(options("soulBox")[13], "반 레온의 소울")
            chooseInPanel("soulBox", 13)
            compare(options("soulOptionBox"), ["STR : +7", "DEX : +7", "INT : +7", "LUK : +7", "ALL : +5", "HP : +300", "MP : +300"])
            chooseInPanel("soulOptionBox", 4)
            compare(find("soulOptionBox").displayText, "ALL : +5")
            tapInPanel("applySoulButton")
            tryVerify(() => popUpTexts().indexOf("소울 웨폰이 적용되었습니다.") >= 0, 3000, "no confirmation")
            tryVerify(() => shown("infoLine_soul") === "화려한 반 레온의 소울 적용", 3000, "soul reads " + shown("infoLine_soul"))
            compare(shown("infoLine_soulOption"), "올스탯 : +5")
            tryCompare(find("combatPower"), "text", "2만8098")

            chooseInPanel("soulBox", 3)
            compare(options("soulOptionBox")[1], "마력 : +3%")
            chooseInPanel("soulOptionBox", 1)
            tapInPanel("applySoulButton")
            tryVerify(() => shown("infoLine_soul") === "위대한 반반의 소울 적용", 3000, "soul reads " + shown("infoLine_soul"))
            compare(shown("infoLine_soulOption"), "마력 : +3%")
            tryCompare(find("combatPower"), "text", "2만7977")
            chooseInPanel("soulBox", 0)
            closePanel()

            // Reopened: the great soul's name and option read as stored, so both choosers come back to them.
            openPanel(7, 6, "soulPanel")
            showsCore("soulBox")
            compare(find("soulBox").displayText, "위대한 반반의 소울")
            compare(find("soulOptionBox").displayText, "마력 : +3%")
            closePanel()
            deleteAndLeave()
        }
    }
}
