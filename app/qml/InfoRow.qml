import QtQuick
import QtQuick.Layouts
import Temset

// One row of the detail panel: a caption and a value with the game's colour tags.
RowLayout {
    id: row
    property int index: 0
    property bool alwaysShown: false
    readonly property QtObject parentPanel: alwaysShown ? null : App.panel("info/textParents/" + index)
    readonly property QtObject nameLabel: index < 25 ? App.label("info/textNames/" + index) : null
    readonly property QtObject valueLabel: App.label("info/texts/" + index)

    visible: alwaysShown || (parentPanel ? parentPanel.shown : false)
    spacing: 8
    Text {
        text: App.caption("infoRow/" + row.index)
        color: row.nameLabel && !row.alwaysShown ? row.nameLabel.color : Theme.textDim
        font.pixelSize: Theme.fontSmall + 1
        wrapMode: Text.Wrap
        Layout.preferredWidth: 176
    }
    Text {
        objectName: "infoValue" + row.index
        text: row.valueLabel ? Theme.onDark(row.valueLabel.styledText) : ""
        textFormat: Text.StyledText
        color: Theme.text
        font.pixelSize: Theme.fontSmall + 1
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
