import QtQuick
import QtTest
import Temset

// A test case that drives the screens of `root` as a user does: taps, wheel scrolls, choices in a chooser's
// list and typed keys, and reads what is drawn. Every warning from its start fails the run (tst_gui.cpp).
TestCase {
    property Item root
    when: windowShown

    function initTestCase() { Messages.watch() }

    function find(name) { return findChild(root, name) }
    function waitFor(name) {
        tryVerify(() => find(name) !== null, 3000, "no " + name)
        return find(name)
    }
    function popUpTexts() {
        var texts = []
        for (var i = 0; i < App.popUps.count; ++i) texts.push(App.popUps.text(i, 0))
        return texts
    }
    // The row of the detail panel's table with that key.
    function infoRow(key) { return App.table("info/rows").find(row => row.key === key) }
    function shownOnScreen(item) {
        return item.visible && item.width > 0 && item.height > 0
    }
    // A tap once the view has laid out what the last change showed, as a user's finger would.
    function tapItem(item, what) {
        tryVerify(() => shownOnScreen(item), 3000, what + " is not shown")
        wait(100)
        mouseClick(item)
    }
    function tap(name) { tapItem(waitFor(name), name) }

    // Scrolls a view with the mouse wheel until the item lies inside it.
    function scrollTo(flickName, itemName) {
        var flick = waitFor(flickName), item = waitFor(itemName)
        tryVerify(() => item.visible, 3000, itemName + " is not shown")
        for (var i = 0; i < 80; ++i) {
            var p = item.mapToItem(flick, 0, 0)
            if (p.y >= 0 && p.y + item.height <= flick.height) {
                wait(100)  // let the flick settle
                p = item.mapToItem(flick, 0, 0)
                if (p.y >= 0 && p.y + item.height <= flick.height) return
            }
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, p.y < 0 ? 120 : -120)
            wait(30)
        }
        fail(itemName + " never came into " + flickName)
    }

    // The browser's entries drawn in its view, top to bottom, once the view has laid out the last change
    // (until then they may lie on top of each other): each { item, index, y }.
    function browserRows() {
        var list = waitFor("itemList"), rows = null
        tryVerify(() => {
            var drawn = waitFor("itemColumn").children, found = []
            for (var i = 0; i < drawn.length; ++i) {
                var e = drawn[i]
                if (!e.objectName.startsWith("browserEntry") || !e.visible || e.height <= 0) continue
                var y = e.mapToItem(list, 0, 0).y
                if (y + e.height > 0 && y < list.height)
                    found.push({ item: e, index: Number(e.objectName.substring(12)), y: y })
            }
            found.sort((a, b) => a.y - b.y)
            for (var k = 1; k < found.length; ++k)
                if (found[k].y < found[k - 1].y + found[k - 1].item.height - 0.5) return false
            rows = found
            return true
        }, 3000, "the browser's layout")
        return rows
    }
    // The browser's entry that names the item, found as a player finds it: its name typed into the search.
    function browserEntry(name) {
        typeInto("itemSearchField", "", name)
        var list = waitFor("itemList"), row = null
        tryVerify(() => {
            row = browserRows().find(r => r.item.text0 === name)
            return row !== undefined && row.y >= 0 && row.y + row.item.height <= list.height
        }, 3000, "the browser does not show " + name)
        return row.item
    }

    // Opens the box and taps the option in its list, as a user does; the box then shows what the core holds.
    function choose(boxName, index) {
        var box = waitFor(boxName)
        tapItem(box, boxName)
        tryVerify(() => box.popup.opened, 3000, boxName + " did not open")
        var list = box.popup.contentItem
        list.positionViewAtIndex(index, ListView.Contain)  // the user scrolls the list to the option
        var option = null
        tryVerify(() => (option = list.itemAtIndex(index)) !== null && shownOnScreen(option), 3000,
                  "option " + index + " of " + boxName)
        wait(50)
        mouseClick(option)
        tryVerify(() => !box.popup.visible, 3000, boxName + " did not close")
        compare(App.dropdown(box.dropdownName).value, index)
        showsCore(boxName)
    }
    // The box displays the option the core has chosen.
    function showsCore(boxName) {
        var box = waitFor(boxName), dropdown = App.dropdown(box.dropdownName)
        compare(box.currentIndex, dropdown.value, boxName)
        compare(box.displayText, dropdown.options[dropdown.value], boxName)
    }

    // Types into a field with key presses, so that its validator sees every key; Hangul comes as an
    // input method commits it.
    function typeInto(fieldName, keys, hangul) {
        var field = waitFor(fieldName)
        tapItem(field, fieldName)
        tryVerify(() => field.activeFocus, 3000, fieldName + " has no focus")
        keySequence(StandardKey.SelectAll)
        if (hangul) verify(Keyboard.commit(hangul))
        for (var i = 0; i < keys.length; ++i) keyClick(keys[i])
    }

}
