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
            required property var texts
            required property var textColors
            required property var imageColors
            width: Math.min(metrics.advanceWidth + 48, popUpColumn.width)
            height: message.contentHeight + 26
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            radius: 22
            color: imageColors[0]
            border.color: Qt.rgba(1, 1, 1, 0.18 * color.a)
            TextMetrics { id: metrics; text: texts[0]; font.pixelSize: Theme.fontBody }
            Text {
                id: message
                objectName: "popUpText"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                text: texts[0]
                color: textColors[0]
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
