import QtQuick
import Temset
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The item-setting screen "ITemSetting": the saved settings, the create form, one open setting.
Item {
    id: screen
    objectName: "itemSettingScreen"

    // The saved-settings list.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            color: Theme.surface
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: Theme.pad
                AppButton {
                    text: App.caption("toMain")
                    handler: "GoToMainMenu"
                    implicitHeight: 40
                    Layout.preferredWidth: 96
                }
                Text {
                    text: App.caption("listTitle")
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    Layout.rightMargin: listMenuButton.visible ? 0 : 96
                }
                AppButton {
                    id: listMenuButton
                    objectName: "listMenuButton"
                    visible: App.table("list/menu").length > 0
                    text: App.caption("menu")
                    handler: "list/menu/open"
                    implicitHeight: 40
                    Layout.preferredWidth: 96
                }
            }
        }

        ListView {
            id: settings
            objectName: "settingList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            topMargin: Theme.pad
            bottomMargin: 96
            model: App.list("settingList")
            // A thousand settings scroll on the same few delegates.
            reuseItems: true
            delegate: Rectangle {
                required property int index
                required property string text0
                required property string text1
                objectName: "settingEntry" + index
                width: settings.width - 2 * Theme.pad
                x: Theme.pad
                height: 72
                radius: Theme.radius
                color: tap.pressed ? Theme.surfaceRaised : Theme.surface
                border.color: Theme.line
                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: Theme.pad
                    spacing: 5
                    Item { Layout.fillHeight: true }
                    Text {
                        text: text0
                        color: Theme.text
                        font.pixelSize: 18
                        font.bold: true
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Text {
                        text: text1
                        color: Theme.accent
                        font.pixelSize: Theme.fontSmall + 1
                        Layout.fillWidth: true
                    }
                    Item { Layout.fillHeight: true }
                }
                MouseArea { id: tap; anchors.fill: parent; onClicked: settings.model.click(index) }
            }

            Text {
                anchors.centerIn: parent
                visible: settings.count === 0
                text: App.caption("emptyList")
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.3
            }
        }
    }

    AppButton {
        objectName: "newSettingButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 24
        width: parent.width - 2 * Theme.pad
        height: 54
        text: App.caption("newSetting")
        handler: "TurnOnCreateWindow"
        primary: true
    }

    // The new-setting panel.
    ModalCard {
        objectName: "createCanvas"
        panelName: "createCanvas"
        title: App.caption("createTitle")

        Text { text: App.caption("classGroup"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
        Chooser { objectName: "classGroupBox"; dropdownName: "classGroupDropdown"; Layout.fillWidth: true }
        Text { text: App.caption("class"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
        Chooser { objectName: "classBox"; dropdownName: "classDropdown"; Layout.fillWidth: true }
        Text { text: App.caption("name"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
        Field {
            objectName: "nameField"
            fieldName: "settingNameField"
            placeholderText: App.caption("namePlaceholder")
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10
            AppButton { text: App.caption("cancel"); handler: "TurnOffCreateWindow"; Layout.fillWidth: true }
            AppButton {
                objectName: "createButton"
                text: App.caption("create"); handler: "CreateNewItemSetting"; primary: true; Layout.fillWidth: true
            }
        }
    }

    // The open setting and the panels opened from it, each above the one it was opened from.
    // The big ones are made just after the list shows.
    PanelLater { objectName: "itemSettingCanvas"; panelName: "itemSettingCanvas"; SettingPanel {} }
    PanelLater { objectName: "setOptionCanvas"; panelName: "setOptionCanvas"; SetEffectScreen {} }
    TypeSelectPanel {}
    PanelLater { objectName: "itemSelectCanvas"; panelName: "itemSelectCanvas"; ItemBrowser {} }
    PanelLater { objectName: "itemSelectInfoPanel"; panelName: "itemSelectInfoPanel"; ItemDetailPanel {} }

    MenuCard {
        objectName: "listMenuPanel"
        panelName: "list/menuPanel"
        tableName: "list/menu"
        chooseHandler: "list/menu/choose"
        closeHandler: "list/menu/close"
    }
    MenuCard {
        objectName: "settingMenuPanel"
        panelName: "setting/menuPanel"
        tableName: "setting/menu"
        chooseHandler: "setting/menu/choose"
        closeHandler: "setting/menu/close"
    }
    BackupPanels {}
    ComparePanel {}

    // The delete confirmation.
    ModalCard {
        objectName: "trashCanPanel"
        panelName: "trashCanPanel"
        title: App.caption("deleteQuestion")
        Text {
            text: App.caption("deleteWarning")
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton { text: App.caption("cancel"); handler: "TurnOffTrashCan"; Layout.fillWidth: true }
            AppButton {
                objectName: "confirmDeleteButton"
                text: App.caption("delete"); handler: "DeleteCurSetting"; destructive: true; Layout.fillWidth: true
            }
        }
    }
}
