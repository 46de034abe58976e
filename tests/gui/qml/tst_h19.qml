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

        // Three sets worn, one piece each: the cards start at the top with their title, say "1 / 3" under
        // the dots, count the pieces worn out of the set's full count, and a card taller than the view
        // scrolls under the finger.
        function test_2_set_cards_count_pages_and_pieces() {
            openNewHeroSetting("h19세트")
            addToSlot(7, "아케인셰이드 세이버", 1)   // 아케인셰이드 세트(전사)
            addToSlot(9, "하이네스 워리어헬름", 1)   // 루타비스 세트(전사)
            addToSlot(14, "앱솔랩스 나이트슈즈", 1)  // 앱솔랩스 세트(전사)
            scrollTo("settingScroll", "setEffectButton")
            tap("setEffectButton")
            tryVerify(() => find("setOptionCanvas").visible)
            tryCompare(App.list("setOptionContent_Tr"), "count", 3)
            tryCompare(find("setCardPageText"), "text", "1 / 3")
            for (var k = 0; k < 3; ++k) {
                var card = waitFor("setCard" + k)
                var title = findChild(card, "setCardTitle")
                verify(!/<br>$/.test(title.text), title.text)
                // The full count is the last tier's: "N세트 효과".
                var texts = card.styledTexts
                var full = parseInt(plain(texts[texts.length - 2]))
                verify(full >= 2, texts[texts.length - 2])
                compare(plain(findChild(card, "setCardPieces").text), "착용 1 / " + full)
            }
            // No blank lines between the title and what follows it.
            var first = waitFor("setCard0"), pieces = findChild(first, "setCardPieces")
            var titleBox = findChild(first, "setCardTitle")
            verify(pieces.mapToItem(first, 0, 0).y - (titleBox.mapToItem(first, 0, 0).y + titleBox.height) < 16)
            tap("nextCardButton")
            tryCompare(find("setCardPageText"), "text", "2 / 3")
            tap("previousCardButton")
            tryCompare(find("setCardPageText"), "text", "1 / 3")

            // A short window: the six tiers of the first card run below the view.
            root.parent.height = 560
            var page = waitFor("setCardPage0")
            tryVerify(() => page.height < 400)
            verify(page.contentHeight > page.height, page.contentHeight + " in " + page.height)
            // A finger drawn up the card, in small steps as a finger moves.
            var x = page.width / 2, y = page.height * 0.8
            mousePress(page, x, y)
            for (var step = 1; step <= 12; ++step) mouseMove(page, x, y - step * 15, 16)
            mouseRelease(page, x, y - 180, Qt.LeftButton, Qt.NoModifier, 16)
            tryVerify(() => page.contentY > 0, 3000, "the card did not scroll")
            tryCompare(find("setCardPageText"), "text", "1 / 3")  // still the first page

            root.parent.height = 800
            tap("closeSetEffectButton")
            tryVerify(() => !find("setOptionCanvas").visible)
            deleteAndLeave()
        }
    }
}
