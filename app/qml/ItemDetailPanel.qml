import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// One item in full: picture, stars, name, every stat row with its layers, potentials, the buttons and
// the enhancement panels.
PanelShown {
    id: panel
    panelName: "itemSelectInfoPanel"
    readonly property QtObject picture: App.image("info/itemImage")
    readonly property QtObject verticalBar: App.scrollBar("info/infoVerticalScrollbar")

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
                objectName: "closeInfoButton"
                text: App.caption("close"); handler: "TurnOffItemSelectInfo"
                implicitHeight: 40; Layout.preferredWidth: 72
            }
            Text {
                text: App.caption("itemInfoTitle")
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
        objectName: "infoScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // The core's scroll bar and the view follow each other: 1 is the top, 0 the bottom.
        readonly property real room: Math.max(0, contentHeight - height)
        function tellCore() {
            if (panel.verticalBar && room > 0) panel.verticalBar.set(1 - Math.min(1, Math.max(0, contentY / room)))
        }
        // A panel's buttons stay under the finger: a view scrolled to its end stays there while the rows
        // above grow or shrink with a change.
        property bool atEnd: false
        onContentYChanged: {
            atEnd = room > 0 && contentY >= room - 1
            tellCore()
        }
        onRoomChanged: {
            if (atEnd) contentY = room
            tellCore()
        }
        // A panel opened below the fold comes into view, its top under the view's top where it is long.
        function bringIntoView(item) {
            const top = item.mapToItem(contentItem, 0, 0).y
            const bottom = top + Math.min(item.height, height)
            if (top < contentY || bottom > contentY + height)
                contentY = Math.max(0, Math.min(room, bottom - height))
        }
        Connections {
            target: panel.verticalBar
            function onChanged() {
                const y = (1 - panel.verticalBar.value) * scroll.room
                if (Math.abs(scroll.contentY - y) > 0.5) scroll.contentY = y
            }
        }

        ColumnLayout {
            id: content
            x: Theme.pad
            y: Theme.pad
            width: scroll.width - 2 * Theme.pad
            spacing: 10

            // Stars, picture, name.
            RowLayout {
                visible: App.panel("info/starTextParent").shown
                spacing: 4
                Layout.alignment: Qt.AlignHCenter
                Image {
                    objectName: "starForceMark"
                    visible: App.panel("info/starForceMark").shown
                    source: App.image("info/starForceMark/picture").sprite
                    sourceSize.width: 64
                    sourceSize.height: 64
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                Image {
                    objectName: "amazingMark"
                    visible: App.panel("info/amazingMark").shown
                    source: App.image("info/amazingMark/picture").sprite
                    sourceSize.width: 64
                    sourceSize.height: 64
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                StyledLine {
                    objectName: "infoStars"
                    labelName: "info/starText"
                    font.pixelSize: Theme.fontBody + 2
                }
            }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                Image {
                    anchors.centerIn: parent
                    width: panel.picture ? panel.picture.width * 0.65 : 0
                    height: panel.picture ? panel.picture.height * 0.65 : 0
                    source: panel.picture ? panel.picture.sprite : ""
                    sourceSize.width: 256
                    sourceSize.height: 256
                }
            }
            StyledLine {
                objectName: "infoName"
                labelName: "info/itemNameText"
                font.pixelSize: Theme.fontTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Text {
                visible: App.panel("info/growthMark").shown
                text: App.caption("growthMark")
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
                Layout.alignment: Qt.AlignHCenter
            }

            // The buttons of this item's source.
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    objectName: "addButton"; visible: App.panel("info/addBtn").shown
                    text: App.caption("addToSetting"); handler: "GetItem"; primary: true; Layout.fillWidth: true
                }
                AppButton {
                    objectName: "equipButton"; visible: App.panel("info/equipBtn").shown
                    text: App.caption("equip"); handler: "EquipItem"; primary: true; Layout.fillWidth: true
                }
                AppButton {
                    objectName: "unequipButton"; visible: App.panel("info/endressBtn").shown
                    text: App.caption("unequip"); handler: "EndressItem"; Layout.fillWidth: true
                }
                AppButton {
                    objectName: "discardButton"; visible: App.panel("info/discardBtn").shown
                    text: App.caption("discard"); handler: "Discard"; destructive: true; Layout.fillWidth: true
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: rows.implicitHeight + 24
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                ColumnLayout {
                    id: rows
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    Repeater {
                        id: rowRepeater
                        model: App.table("info/rows")
                        delegate: InfoRow {
                            required property int index
                            readonly property string above: index > 0 ? rowRepeater.model[index - 1].kind : ""
                            opensSections: modelData.kind === "heading" && above !== "heading" && above !== "line"
                        }
                    }
                }
            }
            Text {
                objectName: "layerLegend"
                text: App.caption("layerLegend")
                textFormat: Text.StyledText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            // Enhancements of an own item.
            ColumnLayout {
                visible: App.panel("info/enforcesPanel").shown
                Layout.fillWidth: true
                spacing: 10
                Chooser { objectName: "enforcesBox"; dropdownName: "info/enforcesDropdown"; Layout.fillWidth: true }
                // Option k shows panel k: the bonus stats, or what is not ready yet.
                Repeater {
                    model: App.table("info/enforcePanels")
                    delegate: Loader {
                        required property var modelData
                        readonly property QtObject shownPanel: App.panel(modelData.panel)
                        visible: shownPanel ? shownPanel.shown : false
                        Layout.fillWidth: true
                        // Once laid out at its height, so that the whole panel is measured.
                        onVisibleChanged: if (visible) Qt.callLater(() => { if (visible) scroll.bringIntoView(this) })
                        sourceComponent: modelData.kind === "bonus" ? bonusStats
                                       : modelData.kind === "scroll" ? spellPanel
                                       : modelData.kind === "cube" ? cubePanel
                                       : modelData.kind === "star" ? starForce
                                       : modelData.kind === "exceptional" ? exceptionalPanel
                                       : modelData.kind === "soul" ? soulPanel
                                       : modelData.kind === "growth" ? growthPanel : null
                    }
                }
                Component { id: bonusStats; BonusStatPanel { objectName: "bonusStatPanel" } }
                Component { id: starForce; StarForcePanel { objectName: "starForcePanel" } }
                Component { id: exceptionalPanel; ExceptionalPanel { objectName: "exceptionalPanel" } }
                Component { id: soulPanel; SoulPanel { objectName: "soulPanel" } }
                Component { id: growthPanel; GrowthPanel { objectName: "growthPanel" } }
                Component { id: spellPanel; SpellPanel { objectName: "spellPanel" } }
                Component { id: cubePanel; CubePanel { objectName: "cubePanel" } }
            }
        }
    }

    // Which ring or pendant slot an item goes to.
    ChoicePanel {
        objectName: "ringSelectPanel"
        panelName: "ringSelectPanel"
        title: App.caption("chooseRingSlot")
        tableName: "info/ringChoices"
        choose: "SelectRingSlot"
        close: "TurnOffSelectRing"
    }
    ChoicePanel {
        objectName: "pendantSelectPanel"
        panelName: "pendantSelectPanel"
        title: App.caption("choosePendantSlot")
        tableName: "info/pendantChoices"
        choose: "SelectPendantSlot"
        close: "TurnOffSelectPendant"
    }

    // Asked before an enhanced item goes.
    QuestionCard {
        objectName: "discardQuestion"
        panelName: "discardQuestionPanel"
        title: App.caption("discardQuestion")
        text: App.label("discardQuestion/text").text
        cancelHandler: "CancelDiscard"
        confirmText: App.caption("discard")
        confirmHandler: "ConfirmDiscard"
        destructive: true
    }
}
