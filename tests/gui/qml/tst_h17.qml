import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The app's own wording, as a player meets it.
    ScreenTestCase {
        name: "Wording"
        root: root

        function test_create_without_a_class_asks_in_plain_korean() {
            compare(App.screenName, "Main")
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            tryVerify(() => find("createCanvas").visible)
            tap("createButton")
            tryVerify(() => popUpTexts().indexOf("직업을 제대로 고르시오") >= 0)
            verify(popUpTexts().indexOf("직업을 제대로 고리시오") < 0)
            verify(find("createCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("createCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
