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

        // The filter, once there are more than a few settings, and the order.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.pad
            Layout.rightMargin: Theme.pad
            Layout.topMargin: 10
            id: listTools
            spacing: 8
            readonly property QtObject recent: App.toggle("settingOrderRecent")
            Field {
                objectName: "settingFilter"
                fieldName: "settingFilterField"
                visible: App.panel("settingFilterPanel").shown
                placeholderText: App.caption("filterPlaceholder")
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    objectName: "orderByName"
                    text: App.caption("orderByName")
                    primary: !listTools.recent.isOn
                    implicitHeight: 38
                    Layout.fillWidth: true
                    onClicked: listTools.recent.set(false)
                }
                AppButton {
                    objectName: "orderRecent"
                    text: App.caption("orderRecent")
                    primary: listTools.recent.isOn
                    implicitHeight: 38
                    Layout.fillWidth: true
                    onClicked: listTools.recent.set(true)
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
            // A setting just made or renamed is marked (its colour comes with the entry) and brought into view.
            delegate: Rectangle {
                required property int index
                required property string text0
                required property string text1
                required property var texts
                required property color imageColor0
                readonly property bool marked: imageColor0.a > 0
                readonly property string power: texts.length > 2 ? texts[2] : ""
                objectName: "settingEntry" + index
                width: settings.width - 2 * Theme.pad
                x: Theme.pad
                height: 72
                radius: Theme.radius
                color: tap.pressed ? Theme.surfaceRaised : Theme.surface
                border.color: marked ? imageColor0 : Theme.line
                border.width: marked ? 3 : 1
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: settings.model.click(index)
                    onPressAndHold: App.invoke("settingList/manage", index)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: 10
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 5
                        Text {
                            text: text0
                            color: Theme.text
                            font.pixelSize: 18
                            font.bold: true
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            Text {
                                text: text1
                                color: Theme.accent
                                font.pixelSize: Theme.fontSmall + 1
                            }
                            Text {
                                objectName: "settingPower" + index
                                text: power
                                color: Theme.text
                                font.pixelSize: Theme.fontSmall + 1
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                        }
                    }
                    AppButton {
                        objectName: "manageButton" + index
                        text: App.caption("manage")
                        handler: "settingList/manage"
                        argument: index
                        implicitHeight: 40
                        Layout.preferredWidth: 64
                    }
                }
            }

            Connections {
                target: App.label("settingListFocus")
                function onChanged() {
                    const row = parseInt(target.text)
                    if (!isNaN(row)) settings.positionViewAtIndex(row, ListView.Contain)
                }
            }

            Text {
                objectName: "emptyListText"
                anchors.centerIn: parent
                visible: settings.count === 0
                text: App.field("settingFilterField").text !== "" ? App.caption("noMatch") : App.caption("emptyList")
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
            onAccepted: App.invoke("CreateNewItemSetting")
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

    // The menus and the name form are not needed for the list's first frame.
    MadeLater {
        Item {
            anchors.fill: parent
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
            // A listed setting's own menu, and the name form of a rename or a duplicate (from it or the open setting).
            MenuCard {
                objectName: "entryMenuPanel"
                panelName: "settingList/entryMenuPanel"
                tableName: "settingList/entryMenu"
                chooseHandler: "settingList/entryMenu/choose"
                closeHandler: "settingList/entryMenu/close"
                title: App.label("settingList/chosenName").text
            }
            ModalCard {
                id: nameForm
                objectName: "settingNameCanvas"
                panelName: "settingNameCanvas"
                title: App.label("settingNameForm/title").text
                onVisibleChanged: if (visible) newName.forceActiveFocus()
                Text {
                    text: App.label("settingNameForm/about").text
                    color: Theme.textDim
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Field {
                    id: newName
                    objectName: "newNameField"
                    fieldName: "settingNameForm/field"
                    placeholderText: App.caption("namePlaceholder")
                    Layout.fillWidth: true
                    onAccepted: App.invoke("SubmitSettingName")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    AppButton { text: App.caption("cancel"); handler: "CancelSettingName"; Layout.fillWidth: true }
                    AppButton {
                        objectName: "confirmNameButton"
                        text: App.caption("confirm"); handler: "SubmitSettingName"; primary: true; Layout.fillWidth: true
                    }
                }
            }
        }
    }
    MadeLater { BackupPanels {} }
    MadeLater { ComparePanel {} }
    MadeLater { ImportCodePanel {} }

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
