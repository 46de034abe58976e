import QtQuick
import Temset

// The spare items of the setting; a tap opens the item. The entry the core says was just added is brought
// into `view` and marked for a moment.
Item {
    id: grid
    property Flickable view: null
    property real cell: Math.floor((width - 4 * 8) / 5)
    readonly property QtObject entries: App.list("inventoryTr")
    readonly property QtObject added: App.label("inventoryAdded")
    property int marked: -1
    implicitHeight: flow.implicitHeight

    Connections {
        target: grid.added
        function onChanged() {
            const index = parseInt(grid.added.text)
            if (isNaN(index)) return
            grid.marked = index
            // Once the grid has laid out the new entry.
            revealLater.restart()
            unmark.restart()
        }
    }
    Timer { id: revealLater; interval: 50; onTriggered: grid.reveal(grid.marked) }
    Timer { id: unmark; interval: 2000; onTriggered: grid.marked = -1 }

    function reveal(index) {
        const entry = repeater.itemAt(index)
        if (!entry || !view) return
        const top = entry.mapToItem(view.contentItem, 0, 0).y
        const bottom = top + entry.height
        if (top < view.contentY || bottom > view.contentY + view.height)
            view.contentY = Math.max(0, Math.min(view.contentHeight - view.height, bottom + Theme.pad - view.height))
    }

    Flow {
        id: flow
        width: parent.width
        spacing: 8
        Repeater {
            id: repeater
            model: grid.entries
            delegate: Rectangle {
                required property int index
                required property string sprite0
                required property color imageColor1
                required property bool shown
                readonly property bool marked: index === grid.marked
                objectName: "inventoryEntry" + index
                visible: shown
                width: grid.cell
                height: grid.cell
                radius: 10
                color: marked ? Qt.darker(Theme.accent, 2.2) : Theme.surfaceRaised
                border.width: marked || imageColor1.a > 0 ? 3 : 1
                border.color: marked ? Theme.accent : imageColor1.a > 0 ? imageColor1 : Theme.line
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
