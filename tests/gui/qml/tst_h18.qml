import QtQuick
import QtTest
import Temset

Item {
    id: top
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

        // Every option of an open chooser reads in full on the dark list: the five grades of the longest
        // bonus kind differ only at their ends. A kind already on another line is refused with a message.
        function test_2_dropdowns_read_in_full_and_refuse_a_kind_twice() {
            openNewHeroSetting("드롭다운셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            openPanel(7, 1, "bonusStatPanel")
            chooseInPanel("bonusKind0", 16)   // 보스 몬스터 공격 시 데미지 %
            var box = waitFor("bonusValue0")
            tryCompare(box, "count", 5)
            var options = App.dropdown(box.dropdownName).options
            tapItem(box, "bonusValue0")
            tryVerify(() => box.popup.opened)
            var list = box.popup.contentItem
            for (var i = 0; i < options.length; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                var option = null
                tryVerify(() => (option = list.itemAtIndex(i)) !== null)
                var text = option.contentItem
                compare(text.text, options[i])
                verify(!text.truncated, options[i])
                verify(text.contentWidth <= text.width + 0.5, options[i] + " runs past its line")
                verify(text.color !== Qt.color("#000000"))
            }
            compare(box.popup.background.color, Theme.surface)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !box.popup.visible)

            chooseInPanelRefused("bonusKind1", 16)
            tryVerify(() => popUpTexts().indexOf("이 추가 옵션은 이미 다른 줄에 있습니다.") >= 0)
            compare(App.dropdown(find("bonusKind1").dropdownName).value, 0)
            compare(App.dropdown(find("bonusKind0").dropdownName).value, 16)
            closePanel()
            deleteAndLeave()
        }
        // The ring's choice panel lists the ring slots as the equipment window stacks them, each saying which
        // it is; the first from the left fills the topmost ring slot, 0.
        function test_3_the_ring_choices_say_which_slot_they_fill() {
            openNewHeroSetting("반지칸셋")
            tap("addItemButton")
            tryVerify(() => find("typeSelectCanvas").visible)
            tap("kindButton0")
            tryVerify(() => find("itemSelectCanvas").visible)
            var ring = browserEntry("버서커의 임모탈 링")
            compare(ring.text0, "버서커의 임모탈 링")
            tapItem(ring, "the ring's entry")
            tap("addButton")
            tryVerify(() => !find("itemSelectCanvas").visible && !find("typeSelectCanvas").visible)
            scrollTo("settingScroll", "inventoryEntry0")
            tap("inventoryEntry0")
            tap("equipButton")
            tryVerify(() => find("ringSelectPanel").visible)
            var places = []
            for (var argument = 1; argument <= 4; ++argument) {
                var entry = waitFor("ringSelectPanelEntry" + argument), place = waitFor("ringSelectPanelPlace" + argument)
                verify(shownOnScreen(place))
                places.push({ x: entry.mapToItem(null, 0, 0).x, text: place.text, argument: argument })
            }
            places.sort((a, b) => a.x - b.x)
            compare(places.map(p => p.text), ["위에서 첫 번째 칸", "위에서 두 번째 칸", "위에서 세 번째 칸", "위에서 네 번째 칸"])
            tap("ringSelectPanelEntry" + places[0].argument)
            tryVerify(() => !find("ringSelectPanel").visible && !find("itemSelectInfoPanel").visible)
            tryVerify(() => waitFor("slotPicture0").source.toString().indexOf("버서커의 임모탈 링") >= 0)
            compare(find("slotPicture3").width, 0)
            deleteAndLeave()
        }
        // The bonus-stat panel chosen in the selector below the fold of a short window comes into view by
        // itself, its apply button with it.
        function test_4_a_panel_opened_below_the_fold_comes_into_view() {
            top.height = 560
            openNewHeroSetting("펼침셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            var info = find("infoScroll")
            scrollTo("infoScroll", "enforcesBox")
            choose("enforcesBox", 1)
            var panel = waitFor("bonusStatPanel")
            tryVerify(() => {
                var p = panel.mapToItem(info, 0, 0)
                return panel.height > 0 && p.y >= 0 && p.y + Math.min(panel.height, info.height) <= info.height + 0.5
            }, 3000, "the bonus-stat panel stays below the fold")
            closePanel()
            top.height = 800
            deleteAndLeave()
        }
        // Taps an option the core sets back at once.
        function chooseInPanelRefused(boxName, index) {
            scrollTo("infoScroll", boxName)
            var box = waitFor(boxName)
            tapItem(box, boxName)
            tryVerify(() => box.popup.opened)
            var list = box.popup.contentItem, option = null
            list.positionViewAtIndex(index, ListView.Contain)
            tryVerify(() => (option = list.itemAtIndex(index)) !== null && shownOnScreen(option))
            wait(50)
            mouseClick(option)
            tryVerify(() => !box.popup.visible)
        }
    }
}
