import QtQuick
import Temset
import QtQuick.Controls.Basic

// A text field of the loaded screen: what the user types goes to the core, which may change it back.
TextField {
    id: field
    property string fieldName: ""
    readonly property QtObject model: App.field(fieldName)

    text: model ? model.text : ""
    onTextEdited: model.type(text)
    onEditingFinished: if (model) model.endEdit()
    // Numbers only; the core still refuses what is not one.
    validator: model && model.numeric ? (model.decimal ? decimalOnly : integerOnly) : null
    RegularExpressionValidator { id: integerOnly; regularExpression: /-?[0-9]{0,10}/ }
    RegularExpressionValidator { id: decimalOnly; regularExpression: /-?[0-9]{0,9}([.][0-9]{0,4})?/ }
    inputMethodHints: model && model.numeric ? (model.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly) : Qt.ImhNone
    implicitHeight: 46
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textDim
    background: Rectangle {
        radius: 10
        color: Theme.surfaceRaised
        border.color: field.activeFocus ? Theme.accent : Theme.line
    }
}
