import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// Level, reboot and the extra stats typed in by the user, applied together.
ColumnLayout {
    id: panel
    spacing: 10
    readonly property QtObject reboot: App.toggle("rebootToggle")

    Text {
        text: App.caption("plusStatsTitle")
        color: Theme.text
        font.pixelSize: Theme.fontBody + 2
        font.bold: true
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text { text: App.caption("level"); color: Theme.textDim; font.pixelSize: Theme.fontBody }
        Field { objectName: "levelField"; fieldName: "level_text"; Layout.preferredWidth: 110 }
        Item { Layout.fillWidth: true }
        Text { text: App.caption("reboot"); color: Theme.textDim; font.pixelSize: Theme.fontBody }
        Switch {
            objectName: "rebootSwitch"
            checked: panel.reboot ? panel.reboot.isOn : false
            onToggled: panel.reboot.set(checked)
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 10
        rowSpacing: 8
        Repeater {
            model: App.table("plusStats")
            delegate: ColumnLayout {
                required property int index
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 3
                Text {
                    text: modelData.caption
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Field {
                    objectName: modelData.kind === "criDamage" ? "criDamageField" : "plusStatField" + index
                    fieldName: modelData.field
                    Layout.fillWidth: true
                    implicitHeight: 40
                }
            }
        }
    }
    AppButton {
        objectName: "applyPlusStatsButton"
        text: App.caption("applyPlusStats")
        handler: "SetPlusStats"
        primary: true
        Layout.fillWidth: true
    }
}
