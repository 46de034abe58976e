import QtQuick
import QtQuick.Layouts
import Temset

// The potential panel: for each potential of the core's table a grade and its three lines, and one button
// that applies both.
ColumnLayout {
    id: cube
    spacing: 10
    Repeater {
        model: App.table("cube/sides")
        delegate: Rectangle {
            required property var modelData
            objectName: "cubeSide_" + modelData.key
            Layout.fillWidth: true
            Layout.preferredHeight: side.implicitHeight + 24
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.color: Theme.line
            ColumnLayout {
                id: side
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 6
                Text {
                    text: modelData.caption
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Chooser {
                    objectName: "cubeGrade_" + modelData.key
                    dropdownName: modelData.gradeBox
                    visible: dropdown ? dropdown.options.length > 0 : false
                    Layout.fillWidth: true
                }
                Chooser {
                    objectName: "cubeLine1_" + modelData.key
                    dropdownName: modelData.line1Box
                    visible: dropdown ? dropdown.options.length > 0 : false
                    font.pixelSize: Theme.fontSmall + 1
                    Layout.fillWidth: true
                }
                Chooser {
                    objectName: "cubeLine2_" + modelData.key
                    dropdownName: modelData.line2Box
                    visible: dropdown ? dropdown.options.length > 0 : false
                    font.pixelSize: Theme.fontSmall + 1
                    Layout.fillWidth: true
                }
                Chooser {
                    objectName: "cubeLine3_" + modelData.key
                    dropdownName: modelData.line3Box
                    visible: dropdown ? dropdown.options.length > 0 : false
                    font.pixelSize: Theme.fontSmall + 1
                    Layout.fillWidth: true
                }
                StyledLine {
                    objectName: "cubeNote_" + modelData.key
                    labelName: modelData.noteLabel
                    color: Theme.textDim
                    Layout.fillWidth: true
                }
            }
        }
    }
    PowerLine { objectName: "cubePower"; labelName: "cube/power"; Layout.fillWidth: true }
    AppButton {
        objectName: "cubeApplyButton"
        text: App.caption("cubeApply")
        handler: "CubePotentialApply"
        primary: true
        Layout.fillWidth: true
    }
}
