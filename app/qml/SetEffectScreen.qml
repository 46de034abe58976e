import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// The set cards of the equipped items as a paged view: swiped, or moved a page with the buttons.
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
        // One card a page, side by side. The core holds where the view stands: the finger's drags go to
        // it, and its glides move the view; the card under the view is the one the core shows.
        Flickable {
            id: pager
            objectName: "setCardPager"
            readonly property QtObject scroll: App.scrollRect("setOptionScroll")
            readonly property real range: contentWidth - width
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: pages.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Binding on contentX {
                when: !pager.dragging && pager.scroll !== null
                value: pager.range > 0 ? Math.max(0, Math.min(1, pager.scroll.horizontal)) * pager.range : 0
                restoreMode: Binding.RestoreNone
            }
            onContentXChanged: if (dragging && range > 0 && scroll) scroll.setHorizontal(contentX / range)
            onDraggingChanged: {
                if (!scroll) return
                if (dragging) {
                    scroll.beginDrag()
                } else {
                    scroll.endDrag()  // the core glides on from where the finger let go
                }
            }
            onFlickStarted: cancelFlick()  // no coasting on after the finger, which would fight the glide

            Row {
                id: pages
                height: pager.height
                Repeater {
                    model: screen.cards
                    delegate: Flickable {
                        id: page
                        required property int index
                        required property var styledTexts
                        required property var textColors
                        required property bool shown
                        objectName: "setCardPage" + index
                        width: pager.width
                        height: pages.height
                        contentHeight: card.height
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        ScrollBar.vertical: ScrollBar {}
                        Rectangle {
                            id: card
                            objectName: "setCard" + page.index
                            readonly property bool shown: page.shown
                            readonly property var styledTexts: page.styledTexts
                            width: page.width
                            height: body.implicitHeight + 2 * Theme.pad
                            radius: Theme.radius
                            color: Theme.surface
                            border.color: page.shown ? Theme.accent : Theme.line
                            ColumnLayout {
                                id: body
                                x: Theme.pad
                                y: Theme.pad
                                width: parent.width - 2 * Theme.pad
                                spacing: 8
                                // The title's trailing line breaks are the game's spacing; the column spaces here.
                                Text {
                                    objectName: "setCardTitle"
                                    text: page.styledTexts[0].replace(/(<br>)+$/, "")
                                    textFormat: Text.StyledText
                                    color: Theme.accent
                                    font.pixelSize: Theme.fontTitle
                                    font.bold: true
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    objectName: "setCardPieces"
                                    text: page.styledTexts[page.styledTexts.length - 1]
                                    textFormat: Text.StyledText
                                    color: Theme.textDim
                                    font.pixelSize: Theme.fontSmall + 1
                                    Layout.fillWidth: true
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 8
                                    Text {
                                        text: page.styledTexts[1]
                                        textFormat: Text.StyledText
                                        color: Theme.text
                                        font.pixelSize: Theme.fontSmall + 1
                                        lineHeight: 1.25
                                        wrapMode: Text.Wrap
                                        Layout.fillWidth: true
                                    }
                                    Text {
                                        text: page.styledTexts[2]
                                        textFormat: Text.StyledText
                                        color: Theme.text
                                        font.pixelSize: Theme.fontSmall + 1
                                        lineHeight: 1.25
                                        Layout.alignment: Qt.AlignTop
                                    }
                                }
                                // The tiers: the labels between the pieces' kinds and the count of pieces worn.
                                Repeater {
                                    model: Math.max(0, page.styledTexts.length - 4)
                                    delegate: Text {
                                        required property int index
                                        text: page.styledTexts[index + 3]
                                        textFormat: Text.StyledText
                                        color: page.textColors[index + 3]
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
        }
        // Page k of n, from the card the core shows.
        Row {
            visible: screen.cards !== null && screen.cards.count > 1
            spacing: 12
            Layout.alignment: Qt.AlignHCenter
            Row {
                objectName: "setCardDots"
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: screen.cards
                    delegate: Rectangle {
                        required property bool shown
                        width: 8; height: 8; radius: 4
                        color: shown ? Theme.accent : Theme.line
                    }
                }
            }
            StyledLine {
                objectName: "setCardPageText"
                labelName: "setOptionPage"
                color: Theme.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton { objectName: "previousCardButton"; text: App.caption("previous"); handler: "PreviousSnap"; Layout.fillWidth: true }
            AppButton { objectName: "nextCardButton"; text: App.caption("next"); handler: "NextSnap"; Layout.fillWidth: true }
        }
    }
}
