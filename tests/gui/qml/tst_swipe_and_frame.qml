import QtQuick
import QtTest
import Temset

Item {
    id: top
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    ScreenTestCase {
        name: "SwipeAndFrame"
        root: root

        // The frame is 9 by 16 and centred: a taller window gets bars above and below, a wider one at the
        // sides, and every resize moves it. Worked by hand from scale = (width / height) / 0.5625.
        function test_1_the_frame_keeps_9_16_in_any_window() {
            var frame = waitFor("appFrame")
            var cases = [
                {w: 450, h: 800, frame: [0, 0, 450, 800]},    // scale 1
                {w: 450, h: 1000, frame: [0, 100, 450, 800]},  // scale 0.8: height 800 at y 100
                {w: 500, h: 800, frame: [25, 0, 450, 800]},    // scale 1.111: width 450 at x 25
                {w: 1080, h: 2400, frame: [0, 240, 1080, 1920]},
                {w: 1200, h: 1920, frame: [60, 0, 1080, 1920]},
                {w: 800, h: 450, frame: [273, 0, 253.125, 450]},  // landscape: width 450 x 9/16, x (800 - 253.125) / 2 rounded
            ]
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                top.width = c.w
                top.height = c.h
                tryCompare(frame, "x", c.frame[0])
                compare(frame.y, c.frame[1], c.w + "x" + c.h)
                fuzzyCompare(frame.width, c.frame[2], 0.01, c.w + "x" + c.h)
                fuzzyCompare(frame.height, c.frame[3], 0.01, c.w + "x" + c.h)
                // The screen inside fills the frame, not the window.
                var screen = find("screenLoader")
                compare(screen.width, frame.width)
                compare(screen.height, frame.height)
            }
            top.width = 450
            top.height = 800
            tryCompare(frame, "height", 800)
        }

        function pager() { return waitFor("setCardPager") }
        function shownCards() {
            var shown = []
            for (var k = 0; k < 3; ++k) if (waitFor("setCard" + k).shown) shown.push(k)
            return shown
        }
        // The view stands on page k: the core's position, the drawn content and the card shown agree.
        function settledOn(k) {
            var view = pager(), scroll = App.scrollRect("setOptionScroll")
            tryVerify(() => Math.abs(scroll.horizontal - k / 2) < 1e-4, 3000, "the view never reached page " + k)
            tryVerify(() => Math.abs(view.contentX - k * view.width) < 0.5, 3000, "drawn at " + view.contentX)
            compare(shownCards(), [k])
        }
        // A finger on the card, moved sideways by dx in small steps and lifted; whether the view moved with
        // it (it cannot past its ends).
        function swipe(dx) {
            var view = pager(), x = dx < 0 ? view.width * 0.85 : view.width * 0.15, y = view.height / 2
            wait(300)  // a moment after the last tap, as a finger comes back
            mousePress(view, x, y)
            for (var i = 1; i <= 12; ++i) mouseMove(view, x + dx * i / 12, y, 16, Qt.LeftButton)
            // While the finger holds the view, the core knows where it is.
            var dragged = view.dragging, scroll = App.scrollRect("setOptionScroll")
            compare(scroll.dragging, dragged)
            fuzzyCompare(scroll.horizontal, view.contentX / (view.contentWidth - view.width), 1e-4)
            mouseRelease(view, x + dx, y)
            return dragged
        }
        function equip(slot, name) {
            scrollTo("settingScroll", "slot" + slot)
            tap("slot" + slot)
            tryVerify(() => find("itemSelectCanvas").visible)
            choose("itemClassGroupBox", 1)  // 전사
            var entry = browserEntry(name)
            compare(entry.text0, name)
            tapItem(entry, name)
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
        }

        // Three cards of three sets: swiped with a real finger and moved with the buttons, the view always
        // settles on a page and shows that page's card.
        function test_2_swipe_the_set_cards() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            choose("classGroupBox", 1)   // 전사
            choose("classBox", 1)        // 히어로
            typeInto("nameField", "", "넘김셋")
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            var list = waitFor("settingList"), opened = false
            for (var i = 0; i < list.count && !opened; ++i) {
                var entry = waitFor("settingEntry" + i)
                if (entry.text0 === "넘김셋") { tapItem(entry, "넘김셋"); opened = true }
            }
            verify(opened)
            tryVerify(() => find("itemSettingCanvas").visible)
            equip(7, "아케인셰이드 세이버")   // 아케인셰이드 세트(전사)
            equip(9, "하이네스 워리어헬름")   // 루타비스 세트(전사)
            equip(14, "앱솔랩스 나이트슈즈")  // 앱솔랩스 세트(전사)

            scrollTo("settingScroll", "setEffectButton")
            tap("setEffectButton")
            tryVerify(() => find("setOptionCanvas").visible)
            tryCompare(App.list("setOptionContent_Tr"), "count", 3)
            settledOn(0)
            verify(waitFor("setCard0").styledTexts[0].indexOf("아케인셰이드 세트(전사)") >= 0)

            // Past half a page to the left: the next page. Less than half a page: back where it was.
            var width = pager().width
            verify(swipe(-0.7 * width))
            settledOn(1)
            verify(waitFor("setCard1").styledTexts[0].indexOf("루타비스 세트(전사)") >= 0)
            verify(swipe(-0.25 * width))
            settledOn(1)
            verify(swipe(-0.8 * width))
            settledOn(2)
            verify(!swipe(-0.8 * width))  // nothing past the last page
            settledOn(2)
            verify(swipe(0.9 * width))
            settledOn(1)

            // The buttons glide a page; the last and first pages stay.
            tap("nextCardButton")
            settledOn(2)
            tap("nextCardButton")
            wait(300)
            settledOn(2)
            tap("previousCardButton")
            settledOn(1)
            tap("previousCardButton")
            settledOn(0)
            tap("previousCardButton")
            wait(300)
            settledOn(0)

            // A narrower window keeps the page under the view.
            tap("nextCardButton")
            settledOn(1)
            top.width = 360
            tryVerify(() => Math.abs(pager().width - (360 - 2 * Theme.pad)) < 0.5)
            settledOn(1)
            top.width = 450

            // Leave as found: the setting deleted, back on the title screen.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("setOptionCanvas").visible && find("itemSettingCanvas").visible)
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
