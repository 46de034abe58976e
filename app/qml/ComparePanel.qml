import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// Two saved settings side by side: the picker of the two, then the comparison as the core's row table lays
// it out (a caption, then each side's value with what differs coloured by the core).
Item {
    anchors.fill: parent
    z: 10

    ModalCard {
        objectName: "comparePickCanvas"
        panelName: "comparePickCanvas"
        title: App.caption("comparePickTitle")

        Text { text: App.caption("compareFirst"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
        Chooser { objectName: "compareFirstBox"; dropdownName: "compare/first"; Layout.fillWidth: true }
        Text { text: App.caption("compareSecond"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
        Chooser { objectName: "compareSecondBox"; dropdownName: "compare/second"; Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10
            AppButton { text: App.caption("cancel"); handler: "compare/closePick"; Layout.fillWidth: true }
            AppButton {
                objectName: "compareShowButton"
                text: App.caption("compareButton"); handler: "compare/show"; primary: true; Layout.fillWidth: true
            }
        }
    }

    // Made in the frames after the list first shows, as the other big panels.
    PanelLater {
        objectName: "compareCanvas"
        panelName: "compareCanvas"
        PanelShown {
            panelName: "compareCanvas"

            Rectangle { anchors.fill: parent; color: Theme.background }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.pad
                spacing: 10
                RowLayout {
                    Layout.fillWidth: true
                    AppButton {
                        objectName: "closeCompareButton"
                        text: App.caption("close"); handler: "compare/close"
                        implicitHeight: 40; Layout.preferredWidth: 72
                    }
                    Text {
                        text: App.caption("compareTitle")
                        color: Theme.text
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                        Layout.rightMargin: 72
                    }
                }
                // The combat-power difference, right minus left.
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: differenceColumn.implicitHeight + 2 * 12
                    radius: Theme.radius
                    color: Theme.surface
                    border.color: Theme.line
                    ColumnLayout {
                        id: differenceColumn
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 2
                        Text {
                            text: App.caption("compareDifference")
                            color: Theme.textDim
                            font.pixelSize: Theme.fontSmall
                            Layout.alignment: Qt.AlignHCenter
                        }
                        StyledLine {
                            objectName: "compareDifference"
                            labelName: "compare/difference"
                            font.pixelSize: Theme.fontTitle + 4
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            Layout.fillWidth: true
                        }
                        StyledLine {
                            objectName: "compareDifferenceNote"
                            labelName: "compare/differenceNote"
                            color: Theme.textDim
                            font.pixelSize: Theme.fontSmall
                            horizontalAlignment: Text.AlignHCenter
                            Layout.fillWidth: true
                        }
                    }
                }
                RowLayout {
                    id: onlyRow
                    readonly property QtObject only: App.toggle("compare/onlyDifferences")
                    Layout.fillWidth: true
                    Text {
                        text: App.caption("compareOnlyDifferences")
                        color: Theme.textDim
                        font.pixelSize: Theme.fontBody
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                    }
                    Switch {
                        objectName: "compareOnlyDifferencesSwitch"
                        checked: onlyRow.only ? onlyRow.only.isOn : false
                        onToggled: onlyRow.only.set(checked)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Text {
                        objectName: "compareLeftName"
                        text: App.label("compare/leftName").text
                        color: Theme.accent
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Text {
                        objectName: "compareRightName"
                        text: App.label("compare/rightName").text
                        color: Theme.accent
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
                Flickable {
                    id: scroll
                    objectName: "compareScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: rows.implicitHeight
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    ColumnLayout {
                        id: rows
                        width: scroll.width
                        spacing: 8
                        Repeater {
                            model: App.table("compare/rows")
                            delegate: ColumnLayout {
                                id: row
                                required property var modelData
                                readonly property bool heading: modelData.kind === "heading"
                                readonly property QtObject caption: App.label(modelData.captionLabel)
                                readonly property QtObject panel: App.panel(modelData.panel)
                                objectName: "compareRow_" + modelData.key
                                visible: panel ? panel.shown : false
                                spacing: 3
                                Layout.fillWidth: true
                                Layout.topMargin: heading ? 8 : 0

                                Rectangle { visible: row.heading; Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.line }
                                Text {
                                    objectName: "compareCaption_" + row.modelData.key
                                    text: row.caption ? row.caption.text : ""
                                    color: row.heading || !row.caption ? Theme.text : row.caption.color
                                    font.pixelSize: row.heading ? Theme.fontBody : Theme.fontSmall
                                    font.bold: row.heading
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                }
                                RowLayout {
                                    visible: !row.heading
                                    spacing: 12
                                    Layout.fillWidth: true
                                    StyledLine {
                                        objectName: "compareLeft_" + row.modelData.key
                                        labelName: row.modelData.leftLabel
                                        Layout.alignment: Qt.AlignTop
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 1
                                    }
                                    StyledLine {
                                        objectName: "compareRight_" + row.modelData.key
                                        labelName: row.modelData.rightLabel
                                        Layout.alignment: Qt.AlignTop
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 1
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
