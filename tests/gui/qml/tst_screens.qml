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
        }

        function test_1_back_key_on_the_title_screen() {
            compare(App.screenName, "Main")
            keyClick(Qt.Key_Escape)
            tryVerify(() => waitFor("exitBox").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("exitBox").visible)
        }

        function test_2_create_reopen_and_delete_a_setting() {
            mouseClick(waitFor("startButton"))
            tryCompare(App, "screenName", "ITemSetting")
            var list = waitFor("settingList")
            compare(list.count, 0)

            mouseClick(waitFor("newSettingButton"))
            tryVerify(() => find("createCanvas").visible)
            choose("classGroupBox", 5)   // 해적
            compare(find("classBox").count, 9)
            choose("classBox", 6)        // 은월
            typeName("테스트 1")
            compare(find("nameField").text, "테스트1")
            typeName("!")  // refused: the core keeps its text and the field shows it again
            compare(find("nameField").text, "테스트1")
            mouseClick(find("createButton"))
            tryVerify(() => !find("createCanvas").visible)
            tryCompare(list, "count", 1)
            var entry = waitFor("settingEntry0")
            compare(entry.texts[0], "테스트1")
            compare(entry.texts[1], "은월")

            // The same name again: refused, the form stays open.
            mouseClick(find("newSettingButton"))
            tryVerify(() => find("createCanvas").visible)
            mouseClick(find("createButton"))
            tryVerify(() => popUpTexts().indexOf("중복된 이름의 템셋팅이 존재합니다!") >= 0)
            verify(find("createCanvas").visible)
            compare(list.count, 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("createCanvas").visible)

            // Reopen it from the list.
            mouseClick(waitFor("settingEntry0"))
            tryVerify(() => find("itemSettingCanvas").visible)
            compare(find("settingHeading").text, "테스트1")
            compare(find("classHeading").text, "직업 : 은월")

            // Delete it through the confirmation.
            mouseClick(find("deleteButton"))
            tryVerify(() => find("trashCanPanel").visible)
            mouseClick(find("confirmDeleteButton"))
            tryCompare(list, "count", 0)
            verify(!find("itemSettingCanvas").visible)
            verify(!find("trashCanPanel").visible)

            // With nothing open the back key leads to the title screen.
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
