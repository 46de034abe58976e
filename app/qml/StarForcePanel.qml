import QtQuick
import QtQuick.Layouts
import Temset

// The star panel: the view selector, the step from this star to the next with its preview lines, and the
// buttons of the view shown; the amazing view adds its bonus options.
ColumnLayout {
    id: star
    spacing: 10
    readonly property QtObject starView: App.panel("star/starForcePanel")
    readonly property QtObject amazingView: App.panel("star/amazingPanel")
    readonly property bool amazing: amazingView ? amazingView.shown : false

    Chooser { objectName: "starViewBox"; dropdownName: "star/view"; Layout.fillWidth: true }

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
            StyledLine {
                objectName: "starStepLabel"
                labelName: "star/starText"
                visible: !star.amazing
                font.pixelSize: Theme.fontTitle - 2
                font.bold: true
                color: "#FFE400"
                Layout.fillWidth: true
            }
            StyledLine {
                objectName: "amazingStepLabel"
                labelName: "star/amazingText"
                visible: star.amazing
                font.pixelSize: Theme.fontTitle - 2
                font.bold: true
                color: "#00FFFD"
                Layout.fillWidth: true
            }
            Text {
                text: App.caption("starPreview")
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
                Layout.topMargin: 2
            }
            Repeater {
                model: App.table("star/lines")
                delegate: StyledLine {
                    required property int index
                    required property var modelData
                    objectName: "starLine" + index
                    labelName: modelData.valueLabel
                    font.pixelSize: Theme.fontBody
                    Layout.fillWidth: true
                }
            }
            PowerLine { objectName: "starPower"; labelName: "star/power"; Layout.topMargin: 4; Layout.fillWidth: true }
        }
    }

    // The amazing view's bonus options; a kind that takes none shows no box.
    Repeater {
        model: star.amazing ? App.table("star/bonuses") : []
        delegate: Chooser {
            required property int index
            required property var modelData
            objectName: "amazingBonus" + index
            dropdownName: modelData.box
            visible: dropdown ? dropdown.options.length > 0 : false
            Layout.fillWidth: true
        }
    }

    RowLayout {
        visible: !star.amazing
        Layout.fillWidth: true
        spacing: 8
        AppButton {
            objectName: "starForceDownButton"
            text: App.caption("starForceDown"); handler: "StarForceDown"
            Layout.fillWidth: true
        }
        AppButton {
            objectName: "starForceUpButton"
            text: App.caption("starForceUp"); handler: "StarForceUp"; primary: true
            Layout.fillWidth: true
        }
    }
    RowLayout {
        visible: star.amazing
        Layout.fillWidth: true
        spacing: 8
        AppButton {
            objectName: "amazingToZeroButton"
            text: App.caption("amazingToZero"); handler: "AmazingToZero"; destructive: true
            Layout.fillWidth: true
        }
        AppButton {
            objectName: "amazingUpButton"
            text: App.caption("amazingUp"); handler: "AmazingUp"; primary: true
            Layout.fillWidth: true
        }
    }
}
