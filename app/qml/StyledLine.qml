import QtQuick
import Temset

// A label of the loaded screen with its colour tags.
Text {
    property string labelName: ""
    readonly property QtObject label: App.label(labelName)
    text: label ? label.styledText : ""
    textFormat: Text.StyledText
    color: Theme.text
    font.pixelSize: Theme.fontSmall + 1
    wrapMode: Text.Wrap
    visible: text !== ""
}
