import QtQuick
import QtQuick.Layouts
import Temset

// The bonus-stat lines: a kind and a grade each, applied together.
ColumnLayout {
    spacing: 8
    Text {
        visible: App.panel("additional/explanation/0") ? App.panel("additional/explanation/0").shown : false
        text: App.caption("additional/explanation/0")
        color: Theme.textDim
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        visible: App.panel("additional/explanation/1") ? App.panel("additional/explanation/1").shown : false
        text: App.caption("additional/explanation/1")
        color: Theme.danger
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Repeater {
        model: 4
        delegate: RowLayout {
            required property int index
            Layout.fillWidth: true
            spacing: 8
            Chooser {
                objectName: "bonusKind" + index
                dropdownName: "additional/kind/" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.fontSmall
            }
            Chooser {
                objectName: "bonusValue" + index
                dropdownName: "additional/value/" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    AppButton {
        objectName: "applyBonusButton"
        text: App.caption("applyBonus")
        handler: "AdditionalApply"
        primary: true
        Layout.fillWidth: true
    }
}
