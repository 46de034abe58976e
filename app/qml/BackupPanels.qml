import QtQuick
import Temset
import QtQuick.Controls.Basic
import QtQuick.Layouts

// "모두 백업" and "백업에서 복원" of the settings list: the two forms, the clash question and the report.
Item {
    id: panels
    anchors.fill: parent
    z: 10

    ModalCard {
        objectName: "backupPanel"
        panelName: "backupPanel"
        title: App.caption("backupTitle")
        Text {
            text: App.caption("backupHint")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Field {
            objectName: "backupPathField"
            fieldName: "backup/path"
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            Layout.fillWidth: true
            onAccepted: App.invoke("BackUpAll")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton { text: App.caption("cancel"); handler: "TurnOffBackup"; Layout.fillWidth: true }
            AppButton {
                objectName: "backUpButton"
                text: App.caption("backUp"); handler: "BackUpAll"; primary: true; Layout.fillWidth: true
            }
        }
    }

    ModalCard {
        objectName: "restorePanel"
        panelName: "restorePanel"
        title: App.caption("restoreTitle")
        Text {
            text: App.caption("restoreHint")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Field {
            objectName: "restorePathField"
            fieldName: "restore/path"
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            Layout.fillWidth: true
            onAccepted: App.invoke("RestoreFromArchive")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton { text: App.caption("cancel"); handler: "TurnOffRestore"; Layout.fillWidth: true }
            AppButton {
                objectName: "restoreButton"
                text: App.caption("restore"); handler: "RestoreFromArchive"; primary: true; Layout.fillWidth: true
            }
        }
    }

    // A name of the backup that the list already has: one answer for that setting.
    ModalCard {
        objectName: "restoreClashPanel"
        panelName: "restoreClashPanel"
        title: App.caption("restoreClashTitle")
        Text {
            objectName: "restoreClashQuestion"
            text: App.label("restore/clashQuestion").text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            readonly property QtObject forAll: App.toggle("restore/clashForAll")
            id: forAllRow
            Text {
                text: App.caption("clashForAll")
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Switch {
                objectName: "clashForAllSwitch"
                checked: forAllRow.forAll.isOn
                onToggled: forAllRow.forAll.set(checked)
            }
        }
        AppButton { objectName: "clashSkipButton"; text: App.caption("clashSkip"); handler: "RestoreSkip"; Layout.fillWidth: true }
        AppButton {
            objectName: "clashKeepBothButton"
            text: App.caption("clashKeepBoth"); handler: "RestoreKeepBoth"; Layout.fillWidth: true
        }
        AppButton {
            objectName: "clashReplaceButton"
            text: App.caption("clashReplace"); handler: "RestoreReplace"; destructive: true; Layout.fillWidth: true
        }
    }

    ModalCard {
        objectName: "restoreReportPanel"
        panelName: "restoreReportPanel"
        title: App.caption("restoreReportTitle")
        Flickable {
            id: reportView
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(reportText.implicitHeight, panels.height * 0.55)
            contentHeight: reportText.implicitHeight
            clip: true
            Text {
                id: reportText
                objectName: "restoreReportText"
                width: reportView.width
                text: App.label("restore/report").text
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
        AppButton {
            objectName: "restoreReportOk"
            text: App.caption("ok"); handler: "TurnOffRestoreReport"; primary: true; Layout.fillWidth: true
        }
    }
}
