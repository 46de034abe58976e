import QtQuick
import QtQuick.Layouts
import Temset

// A header's menu: one button for each entry of its table, and a close button.
ModalCard {
    id: menu
    property string tableName: ""
    property string chooseHandler: ""
    property string closeHandler: ""
    title: App.caption("menu")

    Repeater {
        model: App.table(menu.tableName)
        AppButton {
            required property var modelData
            objectName: "menuEntry_" + modelData.key
            text: modelData.caption
            Layout.fillWidth: true
            onClicked: App.invoke(menu.chooseHandler, modelData.argument)
        }
    }
    AppButton {
        objectName: "menuClose"
        text: App.caption("close")
        Layout.fillWidth: true
        onClicked: App.invoke(menu.closeHandler, 0)
    }
}
