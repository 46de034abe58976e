import QtQuick
import Temset
import QtQuick.Window

// The app's window, phone-shaped at first; any size keeps the app's 9:16 frame.
Window {
    width: 450
    height: 800
    minimumWidth: 270
    minimumHeight: 480
    // Shown as a window, never full screen: on the desktop that is what a plain visible window is.
    visible: true
    title: "템셋"
    color: Theme.background

    AppRoot {
        anchors.fill: parent
    }
}
