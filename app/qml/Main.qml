import QtQuick
import Temset
import QtQuick.Window

// The app's window: a phone-shaped 9:16 portrait frame.
Window {
    width: 450
    height: 800
    minimumWidth: 270
    minimumHeight: 480
    visible: true
    title: "템셋"
    color: Theme.background

    AppRoot {
        anchors.fill: parent
    }
}
