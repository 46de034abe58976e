import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// The catalogue items of one kind, filtered by class group; a tap opens the item.
PanelShown {
    id: browser
    panelName: "itemSelectCanvas"
    readonly property QtObject entries: App.list("itemListTr")
    readonly property QtObject scrollBar: App.scrollBar("itemSelectScrollbar")

    Rectangle { anchors.fill: parent; color: Theme.background }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            color: Theme.surface
            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10
                AppButton {
                    objectName: "closeBrowserButton"
                    text: App.caption("close"); handler: "TurnOffSelectWindow"
                    implicitHeight: 42; Layout.preferredWidth: 72
                }
                Chooser {
                    objectName: "itemClassGroupBox"
                    dropdownName: "itemClassGroupDropdown"
                    Layout.fillWidth: true
                }
            }
        }
        ListView {
            id: list
            objectName: "itemList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: browser.entries
            ScrollBar.vertical: ScrollBar {}
            onContentYChanged: {
                const room = contentHeight - height
                if (browser.scrollBar && room > 0) browser.scrollBar.set(1 - Math.min(1, Math.max(0, contentY / room)))
            }
            Connections {
                target: browser.scrollBar
                function onChanged() { if (browser.scrollBar.value >= 1) list.positionViewAtBeginning() }
            }
            Text {
                anchors.centerIn: parent
                visible: browser.entries && browser.entries.shownCount === 0
                text: App.caption("browserEmpty")
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.3
            }
            delegate: Item {
                required property int index
                required property string text0
                required property string text1
                required property string sprite0
                required property bool shown
                objectName: "browserEntry" + index
                width: list.width
                height: shown ? 78 : 0
                visible: shown
                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: Theme.pad
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    radius: 12
                    color: tap.pressed ? Theme.surfaceRaised : Theme.surface
                    border.color: Theme.line
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: Theme.pad
                        spacing: 12
                        Image {
                            asynchronous: true
                            source: sprite0
                            sourceSize.width: 128
                            sourceSize.height: 128
                            fillMode: Image.PreserveAspectFit
                            Layout.preferredWidth: 60
                            Layout.preferredHeight: 60
                        }
                        Text {
                            text: text0
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Text { text: text1; color: Theme.accent; font.pixelSize: Theme.fontSmall + 1 }
                    }
                    MouseArea { id: tap; anchors.fill: parent; onClicked: browser.entries.click(index) }
                }
            }
        }
    }
}
