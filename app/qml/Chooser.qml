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
    indicator: Text {
        x: box.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        text: "▾"
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
    }

    // Every option is read in full: long ones wrap onto further lines; the list is at least wide enough
    // for a short phrase even under a narrow box, and drawn on the app's dark panels.
    delegate: ItemDelegate {
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : box.width
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
        contentItem: Text {
            text: modelData
            font.pixelSize: box.font.pixelSize
            font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
            color: box.currentIndex === index ? Theme.accent : Theme.text
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: highlighted ? Theme.line : "transparent"; radius: 6 }
    }
    popup: Popup {
        y: box.height
        width: Math.min(Math.max(box.width, 200), box.Window.width > 0 ? box.Window.width - 16 : box.width)
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         box.Window.height - topMargin - bottomMargin)
        // A list wider than its box is pushed back inside the window.
        leftMargin: 8
        rightMargin: 8
        topMargin: 6
        bottomMargin: 6
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.delegateModel
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            ScrollIndicator.vertical: ScrollIndicator { }
        }
        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.color: Theme.line
        }
    }
}
