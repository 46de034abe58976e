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
            // The slot's picture and, under it, which slot of the equipment window it is.
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                readonly property QtObject picture: App.image(modelData.picture)
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Rectangle {
                    objectName: choice.objectName + "Entry" + entry.modelData.argument
                    Layout.fillWidth: true
                    Layout.preferredHeight: width
                    radius: 10
                    color: Theme.surfaceRaised
                    border.color: Theme.line
                    Image {
                        anchors.centerIn: parent
                        width: entry.picture ? entry.picture.width * parent.width / 240 : 0
                        height: entry.picture ? entry.picture.height * parent.width / 240 : 0
                        source: entry.picture ? entry.picture.sprite : ""
                        sourceSize.width: 128
                        sourceSize.height: 128
                    }
                    MouseArea { anchors.fill: parent; onClicked: App.invoke(choice.choose, entry.modelData.argument) }
                }
                Text {
                    objectName: choice.objectName + "Place" + entry.modelData.argument
                    Layout.fillWidth: true
                    text: entry.modelData.caption
                    color: Theme.text
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    AppButton { text: App.caption("cancel"); handler: choice.close; Layout.fillWidth: true }
}
