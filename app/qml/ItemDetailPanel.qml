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

        ColumnLayout {
            id: content
            x: Theme.pad
            y: Theme.pad
            width: scroll.width - 2 * Theme.pad
            spacing: 10

            // Stars, picture, name.
            StyledLine {
                objectName: "infoStars"
                labelName: "info/starText"
                visible: App.panel("info/starTextParent").shown
                font.pixelSize: Theme.fontBody + 2
                Layout.alignment: Qt.AlignHCenter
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
                visible: App.panel("info/growthParents/0").shown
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
                        model: 23
                        delegate: InfoRow {
                            required property int modelData
                            index: modelData
                            alwaysShown: modelData < 3 || modelData > 20
                            Layout.fillWidth: true
                        }
                    }
                    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.line }
                    StyledLine { labelName: "info/textNames/23"; font.bold: true; Layout.fillWidth: true }
                    StyledLine { objectName: "infoPotential0"; labelName: "info/texts/23"; Layout.fillWidth: true }
                    StyledLine { labelName: "info/texts/24"; Layout.fillWidth: true }
                    StyledLine { labelName: "info/texts/25"; Layout.fillWidth: true }
                    StyledLine { labelName: "info/textNames/24"; font.bold: true; Layout.fillWidth: true; Layout.topMargin: 4 }
                    StyledLine { labelName: "info/texts/26"; Layout.fillWidth: true }
                    StyledLine { labelName: "info/texts/27"; Layout.fillWidth: true }
                    StyledLine { labelName: "info/texts/28"; Layout.fillWidth: true }
                    ColumnLayout {
                        visible: App.panel("info/exceptional_objs/0").shown
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        Text { text: App.caption("exceptional"); color: Theme.danger; font.bold: true; font.pixelSize: Theme.fontSmall + 1 }
                        StyledLine { labelName: "info/exceptionalText"; Layout.fillWidth: true }
                    }
                    ColumnLayout {
                        visible: App.panel("info/textParents/25").shown
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        StyledLine { labelName: "info/texts/29"; font.bold: true; Layout.fillWidth: true }
                        StyledLine { labelName: "info/texts/30"; Layout.fillWidth: true }
                    }
                }
            }

            // Enhancements of an own item.
            ColumnLayout {
                visible: App.panel("info/enforcesPanel").shown
                Layout.fillWidth: true
                spacing: 10
                Chooser { objectName: "enforcesBox"; dropdownName: "info/enforcesDropdown"; Layout.fillWidth: true }
                BonusStatPanel {
                    objectName: "bonusStatPanel"
                    visible: App.panel("info/additionalPanel").shown
                    Layout.fillWidth: true
                }
                Repeater {
                    model: 6
                    delegate: Text {
                        required property int index
                        readonly property var panels: ["spellPanel", "starforcePanel", "cubePanel", "exceptionalPanel",
                                                       "soulPanel", "growthPanel"]
                        visible: App.panel("info/" + panels[index]).shown
                        text: App.label("info/notYetTexts/" + index).text
                        color: Theme.textDim
                        font.pixelSize: Theme.fontBody
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                    }
                }
            }
        }
    }

    // Which ring or pendant slot an item goes to.
    ChoicePanel {
        objectName: "ringSelectPanel"
        panelName: "ringSelectPanel"
        title: App.caption("chooseRingSlot")
        entries: 4
        imagePrefix: "info/ringEntryImages/"
        choose: "SelectRingSlot"
        close: "TurnOffSelectRing"
    }
    ChoicePanel {
        objectName: "pendantSelectPanel"
        panelName: "pendantSelectPanel"
        title: App.caption("choosePendantSlot")
        entries: 2
        imagePrefix: "info/pendantEntryImages/"
        choose: "SelectPendantSlot"
        close: "TurnOffSelectPendant"
    }
}
