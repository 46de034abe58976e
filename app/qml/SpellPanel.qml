import QtQuick
import QtQuick.Layouts
import Temset

// The scroll panel: the family, the scroll of the family and the Yggdrasil amount, or the chaos scroll's
// change per stat; what the scroll adds, the slots left and the apply button.
ColumnLayout {
    id: spell
    spacing: 10
    readonly property QtObject optionShown: App.panel("spell/optionShown")
    readonly property QtObject amountShown: App.panel("spell/amountShown")
    readonly property QtObject chaosPanel: App.panel("spell/chaosPanel")

    Chooser { objectName: "spellFamilyBox"; dropdownName: "spell/family"; Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Chooser {
            objectName: "spellOptionBox"
            dropdownName: "spell/option"
            visible: spell.optionShown ? spell.optionShown.shown : false
            Layout.fillWidth: true
            Layout.preferredWidth: 3
        }
        Chooser {
            objectName: "spellAmountBox"
            dropdownName: "spell/amount"
            visible: spell.amountShown ? spell.amountShown.shown : false
            Layout.fillWidth: true
            Layout.preferredWidth: 2
        }
    }

    // The chaos scroll: one chooser per stat the item has.
    ColumnLayout {
        visible: spell.chaosPanel ? spell.chaosPanel.shown : false
        Layout.fillWidth: true
        spacing: 6
        Text {
            text: App.caption("chaosTitle")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            Layout.fillWidth: true
        }
        GridLayout {
            columns: 2
            columnSpacing: 8
            rowSpacing: 6
            Layout.fillWidth: true
            Repeater {
                model: App.table("spell/chaos")
                delegate: RowLayout {
                    required property int index
                    required property var modelData
                    readonly property QtObject container: App.panel(modelData.panel)
                    objectName: "chaosRow" + index
                    visible: container ? container.shown : false
                    spacing: 6
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Text {
                        text: modelData.caption
                        color: Theme.text
                        font.pixelSize: Theme.fontSmall
                        Layout.preferredWidth: 92
                        wrapMode: Text.Wrap
                    }
                    Chooser {
                        objectName: "chaosBox" + index
                        dropdownName: modelData.box
                        font.pixelSize: Theme.fontSmall
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: preview.implicitHeight + 24
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.color: Theme.line
        ColumnLayout {
            id: preview
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4
            Text {
                text: App.caption("spellPreview")
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
            }
            Repeater {
                model: App.table("spell/lines")
                delegate: StyledLine {
                    required property int index
                    required property var modelData
                    objectName: "spellLine" + index
                    labelName: modelData.valueLabel
                    font.pixelSize: Theme.fontBody
                    Layout.fillWidth: true
                }
            }
            StyledLine {
                objectName: "spellSlotsLabel"
                labelName: "spell/upgradeCountText"
                color: Theme.accent
                font.pixelSize: Theme.fontSmall + 1
                Layout.topMargin: 4
                Layout.fillWidth: true
            }
            PowerLine { objectName: "spellPower"; labelName: "spell/power"; Layout.topMargin: 4; Layout.fillWidth: true }
        }
    }

    AppButton {
        objectName: "spellApplyButton"
        text: App.caption("spellApply")
        handler: "SpellApply"
        primary: true
        Layout.fillWidth: true
    }
}
