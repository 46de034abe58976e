import QtQuick
import Temset
import QtQuick.Layouts

// The title screen "Main".
Item {
    id: screen
    objectName: "mainScreen"

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * 40
        spacing: 14

        Text {
            text: App.caption("title")
            color: Theme.accent
            font.pixelSize: 64
            font.bold: true
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            text: App.caption("subtitle")
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 48
        }
        AppButton {
            objectName: "startButton"
            text: App.caption("start")
            handler: "GoToITemSetting"
            primary: true
            Layout.fillWidth: true
        }
        AppButton {
            objectName: "quitButton"
            text: App.caption("quit")
            handler: "TurnOnExitBox"
            Layout.fillWidth: true
        }
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        text: App.label("credits").text
        color: Theme.textDim
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    ModalCard {
        objectName: "exitBox"
        panelName: "exitBox"
        title: App.caption("quitQuestion")
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton { text: App.caption("quitNo"); handler: "TurnOffExitBox"; Layout.fillWidth: true }
            AppButton {
                objectName: "exitYesButton"
                text: App.caption("quitYes"); handler: "ExitGame"; destructive: true; Layout.fillWidth: true
            }
        }
    }
}
