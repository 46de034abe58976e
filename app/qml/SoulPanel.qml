import QtQuick
import QtQuick.Layouts
import Temset

// The soul panel: a soul and one of its options, applied together; a weapon only.
ColumnLayout {
    id: soul
    spacing: 8
    readonly property QtObject controls: App.panel("soul/controls")
    readonly property QtObject impossible: App.panel("soul/impossible")

    Text {
        objectName: "soulImpossible"
        visible: soul.impossible ? soul.impossible.shown : false
        text: App.caption("soul/impossible")
        color: Theme.danger
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: soul.controls ? soul.controls.shown : false
        spacing: 8
        Layout.fillWidth: true
        Text {
            text: App.caption("soulName")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        Chooser { objectName: "soulBox"; dropdownName: "soul/soul"; Layout.fillWidth: true }
        Text {
            text: App.caption("soulOption")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        Chooser {
            objectName: "soulOptionBox"
            dropdownName: "soul/option"
            visible: dropdown ? dropdown.options.length > 0 : false
            Layout.fillWidth: true
        }
        StyledLine {
            objectName: "soulNotice"
            labelName: "soul/notice"
            color: Theme.danger
            Layout.fillWidth: true
        }
        PowerLine { objectName: "soulPower"; labelName: "soul/power"; Layout.fillWidth: true }
        AppButton {
            objectName: "applySoulButton"
            text: App.caption("applySoul")
            handler: "ApplySoul"
            primary: true
            Layout.fillWidth: true
        }
    }
}
