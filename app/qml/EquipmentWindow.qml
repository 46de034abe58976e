import QtQuick
import Temset

// The 25 equipment slots laid out as the game's equipment screen: rings on the left, pendants and the
// weapon beside them, the body down the middle, the rest on the right.
Item {
    id: window
    property real cell: Math.floor((width - 4 * 8) / 5)
    implicitHeight: 6 * cell + 5 * 8

    // slot, column, row
    readonly property var layout: [
        [0, 0, 0], [4, 0, 4], [9, 2, 0], [19, 4, 0],
        [1, 0, 1], [5, 1, 1], [10, 2, 1], [20, 4, 1],
        [2, 0, 2], [6, 1, 2], [11, 2, 2], [15, 3, 2], [21, 4, 2],
        [3, 0, 3], [7, 1, 3], [12, 2, 3], [16, 3, 3], [22, 4, 3],
        [8, 1, 4], [13, 2, 4], [17, 3, 4], [18, 4, 4],
        [14, 2, 5], [23, 3, 5], [24, 4, 5]
    ]

    Repeater {
        model: window.layout
        delegate: EquipmentSlot {
            required property var modelData
            slot: modelData[0]
            x: modelData[1] * (window.cell + 8)
            y: modelData[2] * (window.cell + 8)
            width: window.cell
            height: window.cell
        }
    }
}
