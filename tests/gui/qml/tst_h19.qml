import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // What a player reads on the dark panels and where work could be lost.
    EnhancementTestCase {
        name: "ReadableAndSafe"
        root: root

        // WCAG contrast of two "#rrggbb" colours: (lighter + 0.05) / (darker + 0.05) of their luminances.
        function luminance(hex) {
            var c = [1, 3, 5].map(i => parseInt(hex.substr(i, 2), 16) / 255)
                .map(v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4))
            return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
        }
        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        function fontColours(styled) {
            var found = [], re = /<font color="(#[0-9A-Fa-f]{6})">/g, m
            while ((m = re.exec(styled)) !== null) found.push(m[1])
            return found
        }
        // Every colour drawn on the detail panel, legend included, read from what is on screen.
        function drawnColours() {
            var colours = fontColours(find("layerLegend").text)
            for (const row of App.table("info/rows")) {
                for (const prefix of ["infoValue_", "infoLine_"]) {
                    var text = find(prefix + row.key)
                    if (text && text.visible) colours = colours.concat(fontColours(text.text))
                }
            }
            return colours
        }

        // A sword with one star: its attack row carries the raised total and the star layer, its
        // potentials read "해당 사항 없음" in red; every colour reads at 4.5:1 on the panel under it.
        function test_1_colours_read_on_the_dark_panels() {
            openNewHeroSetting("h19색깔")
            addToSlot(7, "아케인셰이드 세이버", 1)
            openPanel(7, 3, "starForcePanel")
            scrollTo("infoScroll", "starForceUpButton")
            tapInPanel("starForceUpButton")
            tryVerify(() => fontColours(find("infoValue_ATK").text).length >= 2, 3000, find("infoValue_ATK").text)
            scrollTo("infoScroll", "layerLegend")
            compare(plain(find("layerLegend").text), "■ 추가 옵션  ■ 주문서  ■ 스타포스  ■ 감소")
            var colours = drawnColours()
            verify(colours.length >= 8, colours)
            for (const c of colours) {
                for (const panel of [Theme.background, Theme.surface, Theme.surfaceRaised])
                    verify(contrast(c, panel.toString()) >= 4.5, c + " on " + panel + ": " + contrast(c, panel.toString()))
            }
            // The game's scroll purple and negative red are drawn as lighter variants, not as they stand.
            verify(find("layerLegend").text.indexOf("#6A02FF") < 0)
            verify(find("layerLegend").text.indexOf("#C80000") < 0)
            closePanel()
            deleteAndLeave()
        }
    }
}
