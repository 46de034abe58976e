import QtQuick
import Temset

// The app-wide messages, newest at the bottom; each fades as the core fades it.
Column {
    id: popUpColumn
    spacing: 8
    z: 100
    Repeater {
        model: App.popUps
        delegate: Rectangle {
            required property string text0
            required property color textColor0
            required property color imageColor0
            width: Math.min(metrics.advanceWidth + 48, popUpColumn.width)
            height: message.contentHeight + 26
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            radius: 22
            color: imageColor0
            border.color: Qt.rgba(1, 1, 1, 0.18 * color.a)
            TextMetrics { id: metrics; text: text0; font.pixelSize: Theme.fontBody }
            Text {
                id: message
                objectName: "popUpText"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                text: text0
                color: textColor0
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
