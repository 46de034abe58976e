import QtQuick
import QtQuick.Layouts
import Temset

// One row of the detail panel as the core's row table declares it: a caption and a value ("fixed",
// "stat"), a potential's heading or one line under it, the exceptional lines, the soul's name. The core
// shows and hides the row; an empty line takes no room.
ColumnLayout {
    id: row
    required property var modelData
    // The first heading after the caption rows; a line goes above it.
    property bool opensSections: false
    readonly property string kind: modelData.kind
    readonly property QtObject panel: App.panel(modelData.panel)
    readonly property QtObject nameLabel: App.label(modelData.nameLabel)
    readonly property QtObject valueLabel: App.label(modelData.valueLabel)
    readonly property bool paired: kind === "fixed" || kind === "stat"
    readonly property bool startsSection: kind === "heading" || kind === "exceptional" || kind === "soul"
    readonly property string styledValue: valueLabel ? valueLabel.styledText : ""

    visible: (panel ? panel.shown : false) && (paired || kind === "exceptional" || heading.text !== "" || line.text !== "")
    spacing: kind === "exceptional" ? 5 : 6
    Layout.fillWidth: true
    Layout.topMargin: startsSection && !opensSections ? 4 : 0

    Rectangle { visible: row.opensSections; Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.line }
    RowLayout {
        visible: row.paired
        spacing: 8
        Layout.fillWidth: true
        Text {
            text: row.nameLabel ? row.nameLabel.text : ""
            color: row.kind === "stat" && row.nameLabel ? row.nameLabel.color : Theme.textDim
            font.pixelSize: Theme.fontSmall + 1
            wrapMode: Text.Wrap
            Layout.preferredWidth: 176
        }
        Text {
            objectName: "infoValue_" + row.modelData.key
            text: row.paired ? row.styledValue : ""
            textFormat: Text.StyledText
            color: Theme.text
            font.pixelSize: Theme.fontSmall + 1
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
    Text {
        id: heading
        visible: text !== ""
        text: !row.nameLabel ? "" : row.kind === "heading" ? row.nameLabel.styledText
            : row.kind === "exceptional" ? row.nameLabel.text : ""
        textFormat: row.kind === "heading" ? Text.StyledText : Text.PlainText
        color: row.kind === "exceptional" ? Theme.danger : Theme.text
        font.pixelSize: Theme.fontSmall + 1
        font.bold: true
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        id: line
        objectName: row.paired || row.kind === "heading" ? "" : "infoLine_" + row.modelData.key
        visible: text !== ""
        text: row.paired || row.kind === "heading" ? "" : row.styledValue
        textFormat: Text.StyledText
        color: Theme.text
        font.pixelSize: Theme.fontSmall + 1
        font.bold: row.kind === "soul"
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
