import QtQuick
import QtQuick.Layouts
import Temset

// The slots an item of several possible slots can go to, each with what it holds now: one entry per row of
// the core's table, whose argument goes to the choose handler.
ModalCard {
    id: choice
    property string tableName: ""
    property string choose: ""
    property string close: ""

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: App.table(choice.tableName)
            delegate: Rectangle {
                required property var modelData
                readonly property QtObject picture: App.image(modelData.picture)
                objectName: choice.objectName + "Entry" + modelData.argument
                Layout.fillWidth: true
                Layout.preferredHeight: width
                radius: 10
                color: Theme.surfaceRaised
                border.color: Theme.line
                Image {
                    anchors.centerIn: parent
                    width: picture ? picture.width * parent.width / 240 : 0
                    height: picture ? picture.height * parent.width / 240 : 0
                    source: picture ? picture.sprite : ""
                    sourceSize.width: 128
                    sourceSize.height: 128
                }
                MouseArea { anchors.fill: parent; onClicked: App.invoke(choice.choose, modelData.argument) }
            }
        }
    }
    AppButton { text: App.caption("cancel"); handler: choice.close; Layout.fillWidth: true }
}
