import QtQuick
import QtQuick.Layouts
import Temset

// A question asked before work is lost: a line under the title and two answers. The back key is the
// first answer's way too: the core's panel is popped and nothing happens.
ModalCard {
    id: question
    property string text: ""
    property string cancelText: App.caption("cancel")
    property string cancelHandler: ""
    property string confirmText: ""
    property string confirmHandler: ""
    property bool destructive: false

    Text {
        objectName: question.objectName + "Text"
        visible: question.text !== ""
        text: question.text
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        AppButton {
            objectName: question.objectName + "Cancel"
            text: question.cancelText; handler: question.cancelHandler; Layout.fillWidth: true
        }
        AppButton {
            objectName: question.objectName + "Confirm"
            text: question.confirmText; handler: question.confirmHandler
            primary: !question.destructive; destructive: question.destructive
            Layout.fillWidth: true
        }
    }
}
