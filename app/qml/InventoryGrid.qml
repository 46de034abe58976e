import QtQuick
import Temset

// The spare items of the setting; a tap opens the item.
Item {
    id: grid
    property real cell: Math.floor((width - 4 * 8) / 5)
    readonly property QtObject entries: App.list("inventoryTr")
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: parent.width
        spacing: 8
        Repeater {
            model: grid.entries
            delegate: Rectangle {
                required property int index
                required property string sprite0
                required property color imageColor1
                required property bool shown
                objectName: "inventoryEntry" + index
                visible: shown
                width: grid.cell
                height: grid.cell
                radius: 10
                color: Theme.surfaceRaised
                border.width: imageColor1.a > 0 ? 3 : 1
                border.color: imageColor1.a > 0 ? imageColor1 : Theme.line
                // The cell and its frame are drawn at once; the picture follows when it is loaded.
                Image {
                    anchors.fill: parent
                    anchors.margins: 8
                    asynchronous: true
                    source: sprite0
                    sourceSize.width: 128
                    sourceSize.height: 128
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea { anchors.fill: parent; onClicked: grid.entries.click(index) }
            }
        }
    }
}
