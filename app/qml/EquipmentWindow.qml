import QtQuick
import Temset

// The 25 equipment slots of the core's slot table laid out as the game's equipment screen: rings on the
// left, pendants and the weapon beside them, the body down the middle, the rest on the right.
Item {
    id: window
    property real cell: Math.floor((width - 4 * 8) / 5)
    implicitHeight: 6 * cell + 5 * 8

    // Column and row of each slot, by slot number.
    readonly property var places: [
        [0, 0], [0, 1], [0, 2], [0, 3], [0, 4], [1, 1], [1, 2], [1, 3], [1, 4], [2, 0], [2, 1], [2, 2], [2, 3],
        [2, 4], [2, 5], [3, 2], [3, 3], [3, 4], [4, 4], [4, 0], [4, 1], [4, 2], [4, 3], [3, 5], [4, 5]
    ]

    Repeater {
        model: App.table("slots")
        delegate: EquipmentSlot {
            readonly property var place: window.places[modelData.argument]
            x: place[0] * (window.cell + 8)
            y: place[1] * (window.cell + 8)
            width: window.cell
            height: window.cell
        }
    }
}
