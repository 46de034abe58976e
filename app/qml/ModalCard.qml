import QtQuick
import Temset
import QtQuick.Layouts

// A card in the middle of a dimmed screen.
PanelShown {
    id: dialog
    default property alias content: column.data
    property string title: ""

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad * 2
        height: column.implicitHeight + 2 * Theme.pad + 8
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: 12
            Text {
                visible: dialog.title !== ""
                text: dialog.title
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
    }
}
