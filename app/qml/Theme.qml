pragma Singleton
import QtQuick
import Temset

// Colours and sizes of the whole app.
QtObject {
    // The panels and the text colour on them are also in src/platform/panel_colors.h, which makes the game's
    // colours readable on them.
    readonly property color background: "#141a26"
    readonly property color surface: "#1e2636"
    readonly property color surfaceRaised: "#273146"
    readonly property color line: "#34405a"
    readonly property color text: "#eef2fa"
    readonly property color textDim: "#9aa6bf"
    readonly property color accent: "#f2b84b"
    readonly property color accentText: "#1b1406"
    readonly property color danger: "#e5534b"
    readonly property color dim: "#b0000000"
    readonly property int radius: 14
    readonly property int pad: 16
    readonly property int fontSmall: 13
    readonly property int fontBody: 16
    readonly property int fontTitle: 22
}
