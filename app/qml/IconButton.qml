import QtQuick
import Temset
import QtQuick.Controls.Basic

// A small button that shows a picture of the core's; `text` is its Korean name for screen readers.
Button {
    id: button
    property string handler: ""
    property int argument: 0
    property QtObject picture: null

    implicitWidth: 40
    implicitHeight: 34
    Accessible.name: text
    onClicked: if (handler !== "") App.invoke(handler, argument)

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: 24; height: 24
            sourceSize: Qt.size(48, 48)
            source: button.picture ? button.picture.sprite : ""
            opacity: button.enabled ? 1 : 0.35
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.line : Theme.surfaceRaised
        border.color: Theme.line
        opacity: button.enabled ? 1 : 0.6
    }
}
