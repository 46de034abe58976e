import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// How the combat power is made: the factors of the formula, then each equipped item's share, largest first.
PanelShown {
    id: panel
    objectName: "breakdownPanel"
    panelName: "breakdownPanel"

    Rectangle { anchors.fill: parent; color: Theme.background }
    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        color: Theme.surface
        z: 1
        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            AppButton {
                objectName: "closeBreakdownButton"
                text: App.caption("close"); handler: "breakdown/close"
                implicitHeight: 40; Layout.preferredWidth: 72
            }
            Text {
                text: App.caption("breakdownTitle")
                color: Theme.text
                font.pixelSize: Theme.fontTitle - 2
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.rightMargin: 72
            }
        }
    }

    Flickable {
        id: scroll
        objectName: "breakdownScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Theme.pad
            y: Theme.pad
            width: scroll.width - 2 * Theme.pad
            spacing: 8

            Text {
                objectName: "breakdownFigure"
                text: App.label("breakdown/figure").text
                color: Theme.accent
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            ColumnLayout {
                visible: App.panel("breakdown/factors").shown
                Layout.fillWidth: true
                spacing: 6
                Text {
                    text: App.caption("breakdownFormula")
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Repeater {
                    model: App.table("breakdown/factors")
                    delegate: Rectangle {
                        id: factor
                        required property var modelData
                        objectName: "factor_" + modelData.key
                        readonly property string caption: App.label(modelData.nameLabel).text
                        readonly property string value: App.label(modelData.valueLabel).text
                        Layout.fillWidth: true
                        Layout.preferredHeight: factorRow.implicitHeight + 16
                        radius: 10
                        color: Theme.surface
                        border.color: Theme.line
                        RowLayout {
                            id: factorRow
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 10
                            Text {
                                text: factor.caption
                                color: Theme.text
                                font.pixelSize: Theme.fontBody - 1
                                wrapMode: Text.Wrap
                                Layout.fillWidth: true
                            }
                            Text {
                                text: factor.value
                                color: Theme.accent
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                            }
                        }
                    }
                }
            }

            Text {
                text: App.caption("breakdownShares")
                color: Theme.text
                font.pixelSize: Theme.fontBody + 1
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.topMargin: 10
            }
            Text {
                visible: App.panel("breakdown/noShares").shown
                text: App.caption("breakdownNoShares")
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                Layout.fillWidth: true
            }
            Repeater {
                model: App.table("breakdown/shares")
                delegate: Rectangle {
                    id: share
                    required property var modelData
                    readonly property QtObject shownPanel: App.panel(modelData.panel)
                    readonly property string name: App.label(modelData.nameLabel).text
                    readonly property string slot: App.label(modelData.slotLabel).text
                    readonly property string value: App.label(modelData.valueLabel).text
                    objectName: "share" + modelData.key
                    visible: shownPanel ? shownPanel.shown : false
                    Layout.fillWidth: true
                    Layout.preferredHeight: shareRow.implicitHeight + 14
                    radius: 10
                    color: Theme.surface
                    border.color: Theme.line
                    RowLayout {
                        id: shareRow
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 10
                        ColumnLayout {
                            spacing: 2
                            Layout.fillWidth: true
                            Text {
                                text: share.name
                                color: Theme.text
                                font.pixelSize: Theme.fontBody - 1
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                            Text {
                                text: share.slot
                                color: Theme.textDim
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                        Text {
                            text: share.value
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            Layout.maximumWidth: content.width / 2
                        }
                    }
                }
            }
        }
    }
}
