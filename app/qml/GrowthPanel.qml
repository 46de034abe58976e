import QtQuick
import QtQuick.Layouts
import Temset

// The growth panel: the grown amount of each stat the item grows, and the apply button; a notice for
// items whose growth is not set here.
ColumnLayout {
    id: growth
    spacing: 8
    readonly property QtObject controls: App.panel("growth/controls")
    readonly property QtObject notGrowing: App.panel("growth/notGrowing")
    readonly property QtObject notHere: App.panel("growth/notHere")

    Text {
        objectName: "growthNotGrowing"
        visible: growth.notGrowing ? growth.notGrowing.shown : false
        text: App.caption("growth/notGrowing")
        color: Theme.danger
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        objectName: "growthNotHere"
        visible: growth.notHere ? growth.notHere.shown : false
        text: App.caption("growth/notHere")
        color: Theme.danger
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: growth.controls ? growth.controls.shown : false
        spacing: 8
        Layout.fillWidth: true
        // A stat the item does not grow has no options and no row.
        Repeater {
            model: App.table("growth/stats")
            delegate: RowLayout {
                required property int index
                required property var modelData
                readonly property QtObject box: App.dropdown(modelData.box)
                visible: box ? box.options.length > 0 : false
                spacing: 12
                Layout.fillWidth: true
                Text {
                    text: modelData.caption
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    Layout.preferredWidth: 48
                }
                Chooser {
                    objectName: "growthBox" + index
                    dropdownName: modelData.box
                    Layout.fillWidth: true
                }
            }
        }
        PowerLine { objectName: "growthPower"; labelName: "growth/power"; Layout.fillWidth: true }
        AppButton {
            objectName: "applyGrowthButton"
            text: App.caption("applyGrowth")
            handler: "ApplyGrowth"
            primary: true
            Layout.fillWidth: true
        }
    }
}
