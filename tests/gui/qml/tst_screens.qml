import QtQuick
import QtTest
import Temset

Item {
    id: top
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    TestCase {
        name: "Screens"
        when: windowShown

        function find(name) { return findChild(root, name) }
        function waitFor(name) {
            tryVerify(() => find(name) !== null, 3000, "no " + name)
            return find(name)
        }
        function popUpTexts() {
            var texts = []
            for (var i = 0; i < App.popUps.count; ++i) texts.push(App.popUps.text(i, 0))
            return texts
        }
        // A tap once the view has laid out what the last change showed, as a user's finger would.
        function tap(name) {
            var item = waitFor(name)
            tryVerify(() => item.visible && item.width > 0, 3000, name + " is not shown")
            wait(100)
            mouseClick(item)
        }
        function typeName(text) {
            var field = waitFor("nameField")
            field.forceActiveFocus()
            field.insert(field.cursorPosition, text)  // as typed: the field's binding stays
            field.textEdited()
        }
        function choose(boxName, index) {
            var box = waitFor(boxName)
            box.currentIndex = index
            box.activated(index)
            wait(100)  // let the views lay out what the choice changed, as the frames before a tap would
        }

        function test_1_back_key_on_the_title_screen() {
            compare(App.screenName, "Main")
            keyClick(Qt.Key_Escape)
            tryVerify(() => waitFor("exitBox").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("exitBox").visible)
        }

        function test_2_create_reopen_and_delete_a_setting() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            var list = waitFor("settingList")
            compare(list.count, 0)

            tap("newSettingButton")
            tryVerify(() => find("createCanvas").visible)
            choose("classGroupBox", 5)   // 해적
            compare(find("classBox").count, 9)
            choose("classBox", 6)        // 은월
            typeName("테스트 1")
            compare(find("nameField").text, "테스트1")
            typeName("!")  // refused: the core keeps its text and the field shows it again
            compare(find("nameField").text, "테스트1")
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            tryCompare(list, "count", 1)
            var entry = waitFor("settingEntry0")
            compare(entry.texts[0], "테스트1")
            compare(entry.texts[1], "은월")

            // The same name again: refused, the form stays open.
            tap("newSettingButton")
            tryVerify(() => find("createCanvas").visible)
            tap("createButton")
            tryVerify(() => popUpTexts().indexOf("중복된 이름의 템셋팅이 존재합니다!") >= 0)
            verify(find("createCanvas").visible)
            compare(list.count, 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("createCanvas").visible)

            // Reopen it from the list.
            tap("settingEntry0")
            tryVerify(() => find("itemSettingCanvas").visible)
            compare(find("settingHeading").text, "테스트1")
            compare(find("classHeading").text, "직업 : 은월")

            // Delete it through the confirmation.
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryCompare(list, "count", 0)
            verify(!find("itemSettingCanvas").visible)
            verify(!find("trashCanPanel").visible)

            // With nothing open the back key leads to the title screen.
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }

        function scrollToEnd(name) {
            var flick = waitFor(name)
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            wait(100)
        }
        function scrollToStart(name) {
            waitFor(name).contentY = 0
            wait(100)
        }
        function isFigure(text) { return /^[0-9만억조경]+$/.test(text) }

        function test_3_build_a_setting_and_follow_its_combat_power() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            choose("classGroupBox", 1)   // 전사
            choose("classBox", 1)        // 히어로
            typeName("히어로셋")
            tap("createButton")
            tryCompare(waitFor("settingList"), "count", 1)
            tap("settingEntry0")
            tryVerify(() => find("itemSettingCanvas").visible)
            tryCompare(find("combatPower"), "text", "무기를 장착하시오.")

            // An empty weapon slot opens the browser; a warrior's sword goes into the slot.
            tap("slot7")
            tryVerify(() => find("itemSelectCanvas").visible)
            choose("itemClassGroupBox", 1)
            var sword = waitFor("browserEntry2")
            tryVerify(() => sword.visible && sword.height > 0)
            compare(sword.texts[0], "아케인셰이드 세이버")
            wait(100)
            mouseClick(sword)
            tryVerify(() => find("itemSelectInfoPanel").visible)
            verify(find("addButton").visible)
            verify(!find("equipButton").visible)
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
            tryVerify(() => isFigure(find("combatPower").text))
            verify(App.image("itemImages/7").sprite.indexOf("Weapon/아케인셰이드 세이버") >= 0)
            var withSword = find("combatPower").text

            // A ring taken into the inventory, then equipped into slot 3 through the ring panel.
            tap("addItemButton")
            tryVerify(() => find("typeSelectCanvas").visible)
            tap("kindButton0")
            tryVerify(() => find("itemSelectCanvas").visible)
            var ring = waitFor("browserEntry1")
            tryVerify(() => ring.visible && ring.height > 0)
            compare(ring.texts[0], "버서커의 임모탈 링")
            wait(100)
            mouseClick(ring)
            tryVerify(() => find("addButton").visible)
            tap("addButton")
            tryVerify(() => !find("itemSelectCanvas").visible && !find("typeSelectCanvas").visible)
            scrollToEnd("settingScroll")
            var entry = waitFor("inventoryEntry0")
            tryVerify(() => entry.visible)
            wait(100)
            mouseClick(entry)
            tryVerify(() => find("equipButton").visible)
            tap("equipButton")
            tryVerify(() => find("ringSelectPanel").visible)
            tap("ringSelectPanelEntry1")
            tryVerify(() => !find("ringSelectPanel").visible && !find("itemSelectInfoPanel").visible)
            verify(App.image("itemImages/3").sprite.indexOf("Ring/버서커의 임모탈 링") >= 0)
            tryVerify(() => !find("inventoryEntry0").visible)
            tryVerify(() => find("combatPower").text !== withSword)
            var withRing = find("combatPower").text

            // Bonus attack on the sword: its attack row and the combat power follow.
            scrollToStart("settingScroll")
            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            var attackBefore = find("infoValue12").text
            choose("enforcesBox", 1)
            tryVerify(() => find("bonusStatPanel").visible)
            choose("bonusKind0", 13)   // 공격력
            tryCompare(find("bonusValue0"), "count", 5)
            choose("bonusValue0", 4)
            scrollToEnd("infoScroll")
            tap("applyBonusButton")
            tryVerify(() => popUpTexts().indexOf("추가 옵션이 적용되었습니다.") >= 0)
            tryVerify(() => find("infoValue12").text !== attackBefore)
            verify(find("infoValue12").text.indexOf("#25911B") >= 0)  // the bonus layer shows in green
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            tryVerify(() => isFigure(find("combatPower").text) && find("combatPower").text !== withRing)

            // The set cards of the ring and the sword, page by page.
            tap("setEffectButton")
            tryVerify(() => find("setOptionCanvas").visible)
            var first = waitFor("setCard0"), second = waitFor("setCard1")
            tryVerify(() => first.visible && !second.visible)
            verify(first.styledTexts[0].indexOf("임모탈 히어로 세트") >= 0)
            tap("nextCardButton")
            tryVerify(() => second.visible && !first.visible)
            verify(second.styledTexts[0].indexOf("아케인셰이드 세트(전사)") >= 0)
            tap("nextCardButton")
            tryVerify(() => first.visible)
            tap("previousCardButton")
            tryVerify(() => second.visible)

            // The back key closes the panels in the order they were opened, then leaves the screen.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("setOptionCanvas").visible && find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
