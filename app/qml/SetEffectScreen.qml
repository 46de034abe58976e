import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// The set cards of the equipped items, one page at a time.
PanelShown {
    id: screen
    panelName: "setOptionCanvas"
    readonly property QtObject cards: App.list("setOptionContent_Tr")

    Rectangle { anchors.fill: parent; color: Theme.background }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            AppButton {
                objectName: "closeSetEffectButton"
                text: App.caption("close"); handler: "TurnOffSetOption"
                implicitHeight: 40; Layout.preferredWidth: 72
            }
            Text {
                text: App.caption("setEffects")
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.rightMargin: 72
            }
        }
        Text {
            visible: screen.cards && screen.cards.count === 0
            text: App.caption("noSetItems")
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 40
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: pages.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Column {
                id: pages
                width: parent.width
                Repeater {
                    model: screen.cards
                    delegate: Rectangle {
                        required property int index
                        required property var styledTexts
                        required property var textColors
                        required property bool shown
                        objectName: "setCard" + index
                        visible: shown
                        width: pages.width
                        height: shown ? card.implicitHeight + 2 * Theme.pad : 0
                        radius: Theme.radius
                        color: Theme.surface
                        border.color: Theme.line
                        ColumnLayout {
                            id: card
                            x: Theme.pad
                            y: Theme.pad
                            width: parent.width - 2 * Theme.pad
                            spacing: 8
                            Text {
                                objectName: "setCardTitle"
                                text: styledTexts[0]
                                textFormat: Text.StyledText
                                color: Theme.accent
                                font.pixelSize: Theme.fontTitle
                                font.bold: true
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                Text {
                                    text: styledTexts[1]
                                    textFormat: Text.StyledText
                                    color: Theme.text
                                    font.pixelSize: Theme.fontSmall + 1
                                    lineHeight: 1.25
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                }
                                Text {
                                    text: styledTexts[2]
                                    textFormat: Text.StyledText
                                    color: Theme.text
                                    font.pixelSize: Theme.fontSmall + 1
                                    lineHeight: 1.25
                                    Layout.alignment: Qt.AlignTop
                                }
                            }
                            Repeater {
                                model: Math.max(0, styledTexts.length - 3)
                                delegate: Text {
                                    required property int index
                                    text: styledTexts[index + 3]
                                    textFormat: Text.StyledText
                                    color: textColors[index + 3]
                                    font.pixelSize: Theme.fontSmall + 1
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                    Layout.topMargin: 4
                                }
                            }
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton { objectName: "previousCardButton"; text: App.caption("previous"); handler: "ShowPre"; Layout.fillWidth: true }
            AppButton { objectName: "nextCardButton"; text: App.caption("next"); handler: "ShowNext"; Layout.fillWidth: true }
        }
    }
}
