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
            model: 21
            delegate: AppButton {
                required property int index
                objectName: "kindButton" + index
                text: App.caption("kind/" + index)
                handler: "TurnOnSelectWindowWithType"
                argument: index
                implicitHeight: 42
                font.pixelSize: Theme.fontSmall + 1
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    AppButton { text: App.caption("close"); handler: "TurnOffTypeSelect"; Layout.fillWidth: true }
}
