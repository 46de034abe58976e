import QtQuick
import QtQuick.Layouts
import Temset

// The bonus-stat lines of the core's table: a kind and a grade each, applied together.
ColumnLayout {
    id: bonus
    spacing: 8
    readonly property QtObject possible: App.panel("additional/possible")
    readonly property QtObject impossible: App.panel("additional/impossible")
    Text {
        visible: bonus.possible ? bonus.possible.shown : false
        text: App.caption("additional/possible")
        color: Theme.textDim
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        visible: bonus.impossible ? bonus.impossible.shown : false
        text: App.caption("additional/impossible")
        color: Theme.danger
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Repeater {
        model: App.table("additional/lines")
        delegate: RowLayout {
            required property int index
            required property var modelData
            Layout.fillWidth: true
            spacing: 8
            Chooser {
                objectName: "bonusKind" + index
                dropdownName: modelData.kindBox
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.fontSmall
            }
            Chooser {
                objectName: "bonusValue" + index
                dropdownName: modelData.valueBox
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    PowerLine { objectName: "bonusPower"; labelName: "additional/power"; Layout.fillWidth: true }
    AppButton {
        objectName: "applyBonusButton"
        text: App.caption("applyBonus")
        handler: "AdditionalApply"
        primary: true
        Layout.fillWidth: true
    }
}
