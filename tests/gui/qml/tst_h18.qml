import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // Small comforts of the screens as a player meets them: empty slots, dropdowns, the choice panels, the
    // panels and items shown where they open, the item browser.
    EnhancementTestCase {
        name: "Comforts"
        root: root

        // A slot emptied by taking its item off is drawn as a slot that never held one: no picture or
        // outline of the sword, the kind caption as in every empty slot.
        function test_1_an_emptied_slot_is_drawn_empty() {
            openNewHeroSetting("빈칸정리셋")
            var never = waitFor("slotPicture9")   // a helmet slot that never held anything
            compare(never.width, 0)
            addToSlot(7, "아케인셰이드 세이버", 1)
            var picture = waitFor("slotPicture7")
            tryVerify(() => picture.width > 0 && picture.source.toString().indexOf("아케인셰이드") >= 0)
            tap("slot7")
            tryVerify(() => find("unequipButton").visible)
            tap("unequipButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            tryCompare(picture, "width", 0)
            compare(picture.height, 0)
            deleteAndLeave()
        }
    }
}
