import QtQuick
import Temset

// The whole app inside any window: the loaded screen, the messages, the frame clock and the back key.
Item {
    id: root
    focus: true

    Rectangle { anchors.fill: parent; color: Theme.background }

    function screenFile() { return App.screenName === "Main" ? "MainScreen.qml" : "ITemSettingScreen.qml" }

    Loader {
        id: screen
        objectName: "screenLoader"
        anchors.fill: parent
        focus: true
        Component.onCompleted: source = root.screenFile()
    }

    Connections {
        target: App
        // Drop the old screen before its models go, then load the new one.
        function onScreenChanging() { screen.source = "" }
        function onScreenChanged() { screen.source = root.screenFile() }
    }

    PopUpLayer {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.17
        width: parent.width - 48
    }

    FrameAnimation {
        running: true
        onTriggered: App.tick(frameTime)
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: App.back()
    }
}
