import QtQuick
import Temset
import QtQuick.Controls.Basic

// A button whose tap goes to a handler of the loaded screen.
Button {
    id: button
    property string handler: ""
    property int argument: 0
    property bool primary: false
    property bool destructive: false

    implicitHeight: 48
    font.pixelSize: Theme.fontBody
    font.bold: primary || destructive
    onClicked: if (handler !== "") App.invoke(handler, argument)

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.primary ? Theme.accentText : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius
        color: button.primary ? (button.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent)
             : button.destructive ? (button.down ? Qt.darker(Theme.danger, 1.2) : Theme.danger)
             : (button.down ? Theme.line : Theme.surfaceRaised)
        border.color: button.primary || button.destructive ? "transparent" : Theme.line
    }
}
