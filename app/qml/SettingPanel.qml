import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// The open setting: headings, combat power, the equipment window, the inventory, level and extra stats.
PanelShown {
    id: panel
    panelName: "itemSettingCanvas"

    Rectangle { anchors.fill: parent; color: Theme.background }

    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: 104
        color: Theme.surface
        z: 1
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    text: App.caption("close"); handler: "TurnOffItemSetting"
                    implicitHeight: 40; Layout.preferredWidth: 72
                }
                Text {
                    objectName: "settingHeading"
                    text: App.label("settingNameInSettingCanvas").text
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "settingMenuButton"
                    visible: App.table("setting/menu").length > 0
                    text: App.caption("menu"); handler: "setting/menu/open"
                    implicitHeight: 40; Layout.preferredWidth: 64
                }
                AppButton {
                    objectName: "deleteButton"
                    text: App.caption("delete"); handler: "TurnOnTrashCan"; destructive: true
                    implicitHeight: 40; Layout.preferredWidth: 72
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "classHeading"
                    text: App.label("classNameInSettingCanvas").text
                    color: Theme.accent
                    font.pixelSize: Theme.fontBody
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "undoButton"
                    text: App.caption("undo"); handler: "Undo"
                    picture: App.image("setting/undoIcon")
                    enabled: App.panel("setting/canUndo").shown
                }
                IconButton {
                    objectName: "redoButton"
                    text: App.caption("redo"); handler: "Redo"
                    picture: App.image("setting/redoIcon")
                    enabled: App.panel("setting/canRedo").shown
                }
            }
        }
    }

    // Undo and redo on the desktop; a focused text field keeps these keys for its own text.
    Shortcut {
        sequences: ["Ctrl+Z"]
        enabled: panel.visible
        onActivated: App.invoke("Undo")
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: panel.visible
        onActivated: App.invoke("Redo")
    }

    Flickable {
        id: scroll
        objectName: "settingScroll"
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
            spacing: 14

            // A tap on the figure shows how it is made.
            Rectangle {
                objectName: "combatPowerButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                radius: Theme.radius
                color: figureTap.pressed ? Theme.surfaceRaised : Theme.surface
                border.color: Theme.line
                MouseArea { id: figureTap; anchors.fill: parent; onClicked: App.invoke("breakdown/open") }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: Theme.pad
                    Text { text: App.caption("combatPower"); color: Theme.textDim; font.pixelSize: Theme.fontBody }
                    Text {
                        objectName: "combatPower"
                        text: App.label("combatPowerText").text
                        color: Theme.accent
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        Layout.fillWidth: true
                    }
                    Text { text: App.caption("breakdownOpen"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                AppButton {
                    objectName: "setEffectButton"
                    text: App.caption("setEffects"); handler: "TurnOnSetOption"; Layout.fillWidth: true
                }
                AppButton {
                    objectName: "addItemButton"
                    text: App.caption("addItem"); handler: "TurnOnTypeSelect"; Layout.fillWidth: true
                }
            }

            EquipmentWindow { Layout.fillWidth: true }

            Text {
                text: App.caption("inventory")
                color: Theme.text
                font.pixelSize: Theme.fontBody + 2
                font.bold: true
            }
            Text {
                text: App.caption("inventoryHint")
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
            }
            InventoryGrid { id: inventory; view: scroll; Layout.fillWidth: true }

            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.line }
            PlusStatsPanel { Layout.fillWidth: true }
        }
    }

    BreakdownPanel {}
    QuestionCard {
        objectName: "plusStatsQuestion"
        panelName: "plusStatsQuestion"
        title: App.caption("plusStatsQuestion")
        text: App.caption("plusStatsQuestionHint")
        cancelText: App.caption("leaveWithoutApplying")
        cancelHandler: "LeaveWithoutPlusStats"
        confirmText: App.caption("applyAndLeave")
        confirmHandler: "ApplyPlusStatsAndLeave"
    }
}
