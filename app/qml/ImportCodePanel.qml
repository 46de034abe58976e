import QtQuick
import QtQuick.Layouts
import Temset

// A new setting made from a share code: the code pasted, the new setting's name asked.
ModalCard {
    objectName: "importCodePanel"
    panelName: "importCodePanel"
    title: App.caption("importCode/title")

    Text { text: App.caption("importCode/code"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
    Field {
        objectName: "importCodeField"
        fieldName: "importCode/code"
        placeholderText: App.caption("importCode/codePlaceholder")
        Layout.fillWidth: true
    }
    Text { text: App.caption("importCode/name"); color: Theme.textDim; font.pixelSize: Theme.fontSmall }
    Field {
        objectName: "importNameField"
        fieldName: "importCode/name"
        placeholderText: App.caption("namePlaceholder")
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 10
        AppButton { text: App.caption("cancel"); handler: "TurnOffImportCode"; Layout.fillWidth: true }
        AppButton {
            objectName: "importCodeButton"
            text: App.caption("importCode/import"); handler: "ImportCode"; primary: true; Layout.fillWidth: true
        }
    }
}
