import QtQuick
import Temset

// The last line of an enhancement preview: what the panel's button would do to the combat power, drawn in
// the colour the core gives it (a gain, a loss, or plain).
StyledLine {
    color: label ? label.color : Theme.text
    font.pixelSize: Theme.fontBody
    font.bold: true
}
