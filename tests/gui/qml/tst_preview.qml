import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The combat-power line of the star and soul panels, read from the screen before each button and compared
    // with the figure the screen shows after it.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) at 0 stars enters the figure as the level-200 dagger (attack 276): STR 4 + 100 + 1314 = 1418,
    // DEX 104, damage 130 %, critical factor 1.35:
    //   as added:          S = (4 x 1418 + 104) / 100 = 57.76; trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.79).
    //   one star:          STR and DEX +2, attack 276 + 6: S = (5680 + 106) / 100 = 57.86;
    //                      trunc(1.35 x 57.86 x 282 x 1.30) = trunc(28635.49) = 28635, +658.
    //   soul "ALL : +5":   STR 1423, DEX 109, S = (5692 + 109) / 100 = 58.01;
    //                      trunc(1.35 x 58.01 x 276 x 1.30) = trunc(28098.88) = 28098, +121.
    //   soul "DEX : +7":   DEX 111, S = (5672 + 111) / 100 = 57.83; trunc(1.35 x 57.83 x 276 x 1.30) =
    //                      trunc(28011.70) = 28011, +34.
    //   soul "마력 : +3%":  a hero's figure takes no magic attack: back to 27977 from 28098, -121.
    EnhancementTestCase {
        name: "PowerPreview"
        root: root

        function reads(name, text) {
            tryVerify(() => shown(name) === text, 3000, name + " reads " + shown(name) + ", not " + text)
        }
        function greenish(c) { return c.g > c.r && c.g > c.b }
        function reddish(c) { return c.r > c.g && c.r > c.b }

        function test_the_line_says_what_the_button_does() {
            openNewHeroSetting("미리보기셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            reads("combatPower", "2만7977")

            openPanel(7, 3, "starForcePanel")
            reads("starPower", "전투력 +658 (2만7977 -> 2만8635)")
            verify(greenish(find("starPower").color), "a gain is drawn green: " + find("starPower").color)
            tapInPanel("starForceUpButton")
            reads("combatPower", "2만8635")
            tapInPanel("starForceDownButton")
            reads("combatPower", "2만7977")
            reads("starPower", "전투력 +658 (2만7977 -> 2만8635)")
            closePanel()

            openPanel(7, 6, "soulPanel")
            chooseInPanel("soulBox", 13)
            chooseInPanel("soulOptionBox", 4)
            scrollTo("infoScroll", "soulPower")
            reads("soulPower", "전투력 +121 (2만7977 -> 2만8098)")
            chooseInPanel("soulOptionBox", 1)
            reads("soulPower", "전투력 +34 (2만7977 -> 2만8011)")
            chooseInPanel("soulOptionBox", 4)
            reads("soulPower", "전투력 +121 (2만7977 -> 2만8098)")
            tapInPanel("applySoulButton")
            reads("combatPower", "2만8098")
            // The soul as applied: applying it again changes nothing, drawn plain.
            reads("soulPower", "전투력 0 (2만8098 -> 2만8098)")
            verify(Qt.colorEqual(find("soulPower").color, Theme.text), "no change is drawn plain")

            chooseInPanel("soulBox", 3)
            chooseInPanel("soulOptionBox", 1)
            reads("soulPower", "전투력 -121 (2만8098 -> 2만7977)")
            verify(reddish(find("soulPower").color), "a loss is drawn red: " + find("soulPower").color)
            tapInPanel("applySoulButton")
            reads("combatPower", "2만7977")
            chooseInPanel("soulBox", 0)
            closePanel()
            deleteAndLeave()
        }
    }
}
