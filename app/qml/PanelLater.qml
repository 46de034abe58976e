import QtQuick
import Temset

// A panel of a screen made in the frames after the screen first shows, so that the screen shows at once;
// its one child is the panel, whose core panel is `panelName`. Shown before it is made, it is made at once.
Item {
    id: later
    property string panelName: ""
    default property Component panel
    readonly property QtObject model: App.panel(panelName)
    readonly property bool shown: model ? model.shown : false
    visible: shown
    anchors.fill: parent
    z: 10

    Loader {
        anchors.fill: parent
        asynchronous: !later.shown
        sourceComponent: later.panel
    }
}
