import QtQuick
import Temset

// Shown while the named panel of the loaded screen is shown; catches the taps behind it.
Item {
    id: root
    property string panelName: ""
    readonly property QtObject panel: App.panel(panelName)
    visible: panel ? panel.shown : false
    anchors.fill: parent
    z: 10

    MouseArea {
        anchors.fill: parent
        onWheel: (wheel) => wheel.accepted = true
    }
}
