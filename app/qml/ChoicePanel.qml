import QtQuick
import QtQuick.Layouts
import Temset

// The slots an item of several possible slots can go to, each with what it holds now.
ModalCard {
    id: choice
    property int entries: 0
    property string imagePrefix: ""
    property string choose: ""
    property string close: ""

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: choice.entries
            delegate: Rectangle {
                required property int index
                readonly property QtObject picture: App.image(choice.imagePrefix + index)
                objectName: choice.objectName + "Entry" + (index + 1)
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
                MouseArea { anchors.fill: parent; onClicked: App.invoke(choice.choose, index + 1) }
            }
        }
    }
    AppButton { text: App.caption("cancel"); handler: choice.close; Layout.fillWidth: true }
}
