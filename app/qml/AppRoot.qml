import QtQuick
import QtQuick.Templates as T
import Temset

// The whole app inside any window: the loaded screen and the messages in a 9:16 frame, centred, with bars
// where the window is taller or wider (it follows every resize); the frame clock and the back key.
Item {
    id: root
    focus: true
    readonly property rect frameRect: Camera.frame(width, height)

    function screenFile() { return App.screenName === "Main" ? "MainScreen.qml" : "ITemSettingScreen.qml" }

    Rectangle { anchors.fill: parent; color: "black" }  // the bars

    Item {
        id: frame
        objectName: "appFrame"
        x: Math.round(root.frameRect.x)
        y: Math.round(root.frameRect.y)
        width: root.frameRect.width
        height: root.frameRect.height
        clip: true

        Rectangle { anchors.fill: parent; color: Theme.background }

        Loader {
            id: screen
            objectName: "screenLoader"
            anchors.fill: parent
            focus: true
            Component.onCompleted: source = root.screenFile()
        }

        PopUpLayer {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.17
            width: parent.width - 48
        }
    }

    Connections {
        target: App
        // Drop the old screen before its models go, then load the new one.
        function onScreenChanging() { screen.source = "" }
        function onScreenChanged() { screen.source = root.screenFile() }
    }

    FrameAnimation {
        running: true
        onTriggered: App.tick(frameTime)
    }

    // While a chooser's list is open the back key closes only the list, as the list itself does.
    readonly property bool listOpen: T.Overlay.overlay ? Array.from(T.Overlay.overlay.children).some(c => c.visible) : false
    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        enabled: !root.listOpen
        onActivated: App.back()
    }
}
