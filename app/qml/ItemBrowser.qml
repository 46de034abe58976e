import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Temset

// The catalogue items of one kind or slot, filtered by class group and name; a tap opens the item. The core
// orders the list and writes each entry's marks and colours.
PanelShown {
    id: browser
    panelName: "itemSelectCanvas"
    readonly property QtObject entries: App.list("itemListTr")
    readonly property QtObject scrollBar: App.scrollBar("itemSelectScrollbar")
    readonly property QtObject powerOrder: App.toggle("itemPowerOrderToggle")
    readonly property QtObject powerOrderPanel: App.panel("itemPowerOrderPanel")
    readonly property QtObject ownGroupPanel: App.panel("itemOwnGroupPanel")

    Rectangle { anchors.fill: parent; color: Theme.background }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + 20
            color: Theme.surface
            ColumnLayout {
                id: header
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    AppButton {
                        objectName: "closeBrowserButton"
                        text: App.caption("close"); handler: "TurnOffSelectWindow"
                        implicitHeight: 42; Layout.preferredWidth: 72
                    }
                    Text {
                        objectName: "browserTitle"
                        text: App.label("itemSelectTitle").text
                        color: Theme.text
                        font.pixelSize: Theme.fontBody + 1
                        font.bold: true
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Chooser {
                        objectName: "itemClassGroupBox"
                        dropdownName: "itemClassGroupDropdown"
                        Layout.fillWidth: true
                    }
                    Text {
                        visible: powerOrderSwitch.visible
                        text: App.caption("powerOrder")
                        color: Theme.textDim
                        font.pixelSize: Theme.fontBody
                    }
                    Switch {
                        id: powerOrderSwitch
                        objectName: "powerOrderSwitch"
                        visible: browser.powerOrderPanel ? browser.powerOrderPanel.shown : false
                        checked: browser.powerOrder ? browser.powerOrder.isOn : false
                        onToggled: browser.powerOrder.set(checked)
                    }
                }
                Field {
                    objectName: "itemSearchField"
                    fieldName: "itemSearchField"
                    placeholderText: App.caption("searchPlaceholder")
                    Layout.fillWidth: true
                }
            }
        }
        // Every entry is laid out (162 at most) so that the ones the filter hides take no room and the view
        // never has to guess the height of rows it has not made: it scrolls without jumps.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Flickable {
                id: list
                objectName: "itemList"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                onContentYChanged: {
                    const room = contentHeight - height
                    if (browser.scrollBar && room > 0) browser.scrollBar.set(1 - Math.min(1, Math.max(0, contentY / room)))
                }
                Connections {
                    target: browser.scrollBar
                    function onChanged() { if (browser.scrollBar.value >= 1) list.contentY = 0 }
                }
                Column {
                    id: column
                    objectName: "itemColumn"
                    width: list.width
                    Repeater {
                        model: browser.entries
                        delegate: Item {
                            id: entry
                            required property int index
                            required property var texts
                            required property var textColors
                            required property string sprite0
                            required property bool shown
                            readonly property string text0: texts[0]
                            objectName: "browserEntry" + index
                            width: list.width
                            height: shown ? 86 : 0
                            visible: shown
                            // A hidden entry makes nothing: no texts laid out, no picture loaded.
                            Loader {
                                anchors.fill: parent
                                active: entry.shown
                                sourceComponent: Component {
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
                                                source: entry.sprite0
                                                sourceSize.width: 128
                                                sourceSize.height: 128
                                                fillMode: Image.PreserveAspectFit
                                                Layout.preferredWidth: 60
                                                Layout.preferredHeight: 60
                                            }
                                            ColumnLayout {
                                                Layout.fillWidth: true
                                                spacing: 3
                                                Text {
                                                    objectName: "name"
                                                    text: entry.texts[0]
                                                    color: Theme.text
                                                    font.pixelSize: Theme.fontBody
                                                    elide: Text.ElideRight
                                                    Layout.fillWidth: true
                                                }
                                                Text {
                                                    objectName: "set"
                                                    visible: text !== ""
                                                    text: entry.texts[2]
                                                    color: entry.textColors[2]
                                                    font.pixelSize: Theme.fontSmall
                                                    elide: Text.ElideRight
                                                    Layout.fillWidth: true
                                                }
                                            }
                                            ColumnLayout {
                                                spacing: 3
                                                Text {
                                                    objectName: "level"
                                                    text: entry.texts[1]
                                                    color: entry.textColors[1]
                                                    font.pixelSize: Theme.fontSmall + 1
                                                    font.bold: true
                                                    Layout.alignment: Qt.AlignRight
                                                }
                                                Text {
                                                    objectName: "power"
                                                    visible: text !== ""
                                                    text: entry.texts[3]
                                                    color: entry.textColors[3]
                                                    font.pixelSize: Theme.fontSmall
                                                    Layout.alignment: Qt.AlignRight
                                                }
                                            }
                                        }
                                        MouseArea { id: tap; anchors.fill: parent; onClicked: browser.entries.click(entry.index) }
                                    }
                                }
                            }
                        }
                    }
                }
            }
                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.pad
                    visible: browser.entries && browser.entries.shownCount === 0
                    spacing: 14
                    Text {
                        objectName: "browserEmptyText"
                        text: App.label("itemEmptyText").text
                        color: Theme.textDim
                        font.pixelSize: Theme.fontBody
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    AppButton {
                        objectName: "ownGroupButton"
                        visible: browser.ownGroupPanel ? browser.ownGroupPanel.shown : false
                        primary: true
                        text: App.label("itemOwnGroupCaption").text
                        handler: "ShowOwnClassGroup"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(parent.width, 240)
                    }
                }
        }
    }
}
