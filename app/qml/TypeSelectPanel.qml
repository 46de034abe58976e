import QtQuick
import QtQuick.Layouts
import Temset

// The kinds of equipment to browse the catalogue by.
ModalCard {
    objectName: "typeSelectCanvas"
    panelName: "typeSelectCanvas"
    title: App.caption("typeSelectTitle")

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: App.table("kinds")
            delegate: AppButton {
                required property var modelData
                objectName: "kindButton" + modelData.argument
                text: modelData.caption
                handler: "TurnOnSelectWindowWithType"
                argument: modelData.argument
                implicitHeight: 42
                font.pixelSize: Theme.fontSmall + 1
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    AppButton { text: App.caption("close"); handler: "TurnOffTypeSelect"; Layout.fillWidth: true }
}
