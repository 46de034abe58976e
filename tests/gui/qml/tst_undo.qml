import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // Undo and redo as a player uses them: the header's two buttons and the desktop keys, over a sword added,
    // a soul given to it and the sword taken off.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) at 0 stars enters the figure as the level-200 dagger (attack 276): STR 4 + 100 + 1314 = 1418,
    // DEX 104, damage 130 %, critical factor 1.35:
    //   no soul:    S = (4 x 1418 + 104) / 100 = 57.76; trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.79).
    //   "ALL : +5": STR 1423, DEX 109, S = (5692 + 109) / 100 = 58.01;
    //               trunc(1.35 x 58.01 x 276 x 1.30) = trunc(28098.88) = 28098.
    //   no weapon:  the figure asks for one.
    EnhancementTestCase {
        name: "Undo"
        root: root

        readonly property string withSword: "2만7977"
        readonly property string withSoul: "2만8098"
        readonly property string noWeapon: "무기를 장착하시오."

        function slotShows(slot, picture) {
            return App.image(App.table("slots")[slot].picture).sprite.indexOf(picture) >= 0
        }
        function buttons(undo, redo) {
            tryCompare(find("undoButton"), "enabled", undo)
            tryCompare(find("redoButton"), "enabled", redo)
        }

        function test_undo_and_redo_by_buttons_and_keys() {
            openNewHeroSetting("되돌리기셋")
            compare(find("undoButton").text, "되돌리기")
            compare(find("redoButton").text, "다시 하기")
            buttons(false, false)

            addToSlot(7, "아케인셰이드 세이버", 1)
            tryCompare(find("combatPower"), "text", withSword)
            buttons(true, false)
            openPanel(7, 6, "soulPanel")
            chooseInPanel("soulBox", 13)
            chooseInPanel("soulOptionBox", 4)  // ALL : +5
            tapInPanel("applySoulButton")
            tryCompare(find("combatPower"), "text", withSoul)
            closePanel()

            // The buttons: the soul goes, then the sword.
            tap("undoButton")
            tryCompare(find("combatPower"), "text", withSword)
            tryVerify(() => popUpTexts().indexOf("되돌렸습니다.") >= 0, 3000, "no word of the undo")
            verify(slotShows(7, "Weapon/아케인셰이드 세이버"))
            buttons(true, true)
            tap("undoButton")
            tryCompare(find("combatPower"), "text", noWeapon)
            verify(slotShows(7, "uiMask"))
            buttons(false, true)

            // The keys: both redo keys, then undo.
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
            tryCompare(find("combatPower"), "text", withSword)
            verify(slotShows(7, "Weapon/아케인셰이드 세이버"))
            keyClick(Qt.Key_Y, Qt.ControlModifier)
            tryCompare(find("combatPower"), "text", withSoul)
            buttons(true, false)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryCompare(find("combatPower"), "text", withSword)
            buttons(true, true)

            // A new change, the sword taken off, leaves nothing to redo; undo puts it back on.
            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            tap("unequipButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            tryCompare(find("combatPower"), "text", noWeapon)
            tryCompare(App.list("inventoryTr"), "shownCount", 1)
            buttons(true, false)
            tap("undoButton")
            tryCompare(find("combatPower"), "text", withSword)
            verify(slotShows(7, "Weapon/아케인셰이드 세이버"))
            tryCompare(App.list("inventoryTr"), "shownCount", 0)

            // Undo with the sword's detail panel open takes the sword away, and the panel with it.
            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryVerify(() => !find("itemSelectInfoPanel").visible, 3000, "the panel of a gone item stayed")
            tryCompare(find("combatPower"), "text", noWeapon)
            verify(slotShows(7, "uiMask"))
            buttons(false, true)

            deleteAndLeave()
        }
    }
}
