import QtQuick
import Temset

// One slot of the equipment window, a row of the core's slot table: the item's picture fitted as the core
// sized it, its potential frame.
Rectangle {
    id: slotItem
    required property var modelData
    property real unit: width / 90  // the core fits pictures into 80 units
    readonly property QtObject picture: App.image(modelData.picture)
    readonly property QtObject frame: App.image(modelData.frame)

    objectName: "slot" + modelData.argument
    radius: 10
    color: Theme.surfaceRaised
    border.width: frame && frame.color.a > 0 ? 3 : 1
    border.color: frame && frame.color.a > 0 ? frame.color : Theme.line

    // The slot and its frame are drawn at once; the picture follows when it is loaded.
    Image {
        objectName: "slotPicture" + slotItem.modelData.argument
        anchors.centerIn: parent
        asynchronous: true
        width: picture ? picture.width * slotItem.unit : 0
        height: picture ? picture.height * slotItem.unit : 0
        source: picture ? picture.sprite : ""
        sourceSize.width: 128
        sourceSize.height: 128
        smooth: true
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: slotItem.modelData.caption
        color: Theme.textDim
        font.pixelSize: 10
        visible: picture ? picture.sprite.indexOf("uiMask") >= 0 : true
    }
    MouseArea { anchors.fill: parent; onClicked: App.invoke("ClickEquipmentWindowBtn", slotItem.modelData.argument) }
}
