import QtQuick
import Temset
import QtQuick.Controls.Basic

// A dropdown of the loaded screen: options and choice come from the core, a choice goes back to it.
ComboBox {
    id: box
    property string dropdownName: ""
    readonly property QtObject dropdown: App.dropdown(dropdownName)

    model: dropdown ? dropdown.options : []
    currentIndex: dropdown ? dropdown.value : 0
    onActivated: (index) => dropdown.choose(index)
    implicitHeight: 46
    font.pixelSize: Theme.fontBody

    contentItem: Text {
        leftPadding: 12
        text: box.displayText.replace("\n", ", ")
        font: box.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 10
        color: Theme.surfaceRaised
        border.color: box.activeFocus ? Theme.accent : Theme.line
    }
}
