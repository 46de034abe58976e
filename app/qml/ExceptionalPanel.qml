import QtQuick
import QtQuick.Layouts
import Temset

// The exceptional panel: the part the item needs, the lines it grants once, and the two buttons; the
// notice for every other item.
ColumnLayout {
    id: exceptional
    spacing: 10
    readonly property QtObject controls: App.panel("exceptional/controls")
    readonly property QtObject impossible: App.panel("exceptional/impossible")
    readonly property QtObject picture: App.image("exceptional/partImage")

    Text {
        objectName: "exceptionalImpossible"
        visible: exceptional.impossible ? exceptional.impossible.shown : false
        text: App.caption("exceptional/impossible")
        color: Theme.danger
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: exceptional.controls ? exceptional.controls.shown : false
        spacing: 10
        Layout.fillWidth: true
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: part.implicitHeight + 24
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.color: Theme.line
            RowLayout {
                id: part
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 12
                Image {
                    objectName: "exceptionalPartImage"
                    // The core fits the picture into 200; drawn at half that here.
                    Layout.preferredWidth: exceptional.picture ? exceptional.picture.width * 0.4 : 0
                    Layout.preferredHeight: exceptional.picture ? exceptional.picture.height * 0.4 : 0
                    source: exceptional.picture ? exceptional.picture.sprite : ""
                    sourceSize.width: 160
                    sourceSize.height: 160
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Text {
                        text: App.caption("exceptionalPart")
                        color: Theme.textDim
                        font.pixelSize: Theme.fontSmall
                    }
                    StyledLine {
                        objectName: "exceptionalPartName"
                        labelName: "exceptional/partName"
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        Layout.fillWidth: true
                    }
                }
            }
        }
        Text {
            text: App.caption("exceptionalLines")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        StyledLine {
            objectName: "exceptionalLines"
            labelName: "exceptional/lines"
            font.pixelSize: Theme.fontBody
            lineHeight: 1.15
            Layout.fillWidth: true
        }
        PowerLine { objectName: "exceptionalPower"; labelName: "exceptional/power"; Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppButton {
                objectName: "resetExceptionalButton"
                text: App.caption("resetExceptional"); handler: "ResetExceptional"; destructive: true
                Layout.fillWidth: true
            }
            AppButton {
                objectName: "applyExceptionalButton"
                text: App.caption("applyExceptional"); handler: "ApplyExceptional"; primary: true
                Layout.fillWidth: true
            }
        }
    }
}
