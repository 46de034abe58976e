import QtQuick

// Panels of a screen made in the frames after the screen first shows, so that the screen shows at once;
// each panel shows itself when its core panel is shown.
Item {
    default property Component panels
    anchors.fill: parent
    z: 10

    Loader {
        anchors.fill: parent
        asynchronous: true
        sourceComponent: parent.panels
    }
}
