import QtQuick
import QtTest
import Temset

// What the GUI tests of the enhancement panels share: a new setting of a hero, items added from the
// browser by name, an own item's enhancement panel opened from its slot, and texts read as drawn.
ScreenTestCase {
    // A styled line's text without its markup, its line breaks and entities shown as characters.
    function plain(text) {
        return text.replace(/<br>/g, "\n").replace(/<[^>]*>/g, "").replace(/&gt;/g, ">").replace(/&lt;/g, "<").replace(/&amp;/g, "&")
    }
    function shown(name) { return plain(find(name).text) }

    // From the title screen: a new hero setting named `name`, opened.
    function openNewHeroSetting(name) {
        tap("startButton")
        tryCompare(App, "screenName", "ITemSetting")
        tap("newSettingButton")
        choose("classGroupBox", 1)   // 전사
        choose("classBox", 1)        // 히어로
        typeInto("nameField", "", name)
        tap("createButton")
        tryVerify(() => !find("createCanvas").visible)
        var list = waitFor("settingList")
        for (var i = 0; i < list.count; ++i) {
            var entry = waitFor("settingEntry" + i)
            if (entry.text0 === name) {
                tapItem(entry, name)
                tryVerify(() => find("itemSettingCanvas").visible)
                return
            }
        }
        fail("no setting " + name)
    }
    // The open setting deleted, so that the next test file finds the folder as it was, and back to the
    // title screen.
    function deleteAndLeave() {
        tap("deleteButton")
        tryVerify(() => find("trashCanPanel").visible)
        tap("confirmDeleteButton")
        tryVerify(() => !find("itemSettingCanvas").visible)
        keyClick(Qt.Key_Escape)
        tryCompare(App, "screenName", "Main")
    }

    // Taps the empty slot, finds the item by its name among the items of the slot's kind for class group
    // option `group` (0 the items every class wears, 1 the warrior's), as a player scrolls the list, and
    // adds it there.
    function addToSlot(slot, name, group) {
        tap("slot" + slot)
        tryVerify(() => find("itemSelectCanvas").visible)
        if (App.dropdown("itemClassGroupDropdown").value !== group) choose("itemClassGroupBox", group)
        var entry = browserEntry(name)
        compare(entry.text0, name)
        tapItem(entry, name)
        tap("addButton")
        tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
    }

    // Opens the item in `slot` and option `option` of its enhancement selector; waits for `panelName`.
    function openPanel(slot, option, panelName) {
        tap("slot" + slot)
        tryVerify(() => find("itemSelectInfoPanel").visible)
        scrollTo("infoScroll", "enforcesBox")
        choose("enforcesBox", option)
        tryVerify(() => find(panelName) !== null && find(panelName).visible, 3000, panelName + " is not shown")
    }
    function closePanel() {
        keyClick(Qt.Key_Escape)
        tryVerify(() => !find("itemSelectInfoPanel").visible)
    }
    function tapInPanel(name) {
        scrollTo("infoScroll", name)
        tap(name)
    }
    function chooseInPanel(boxName, index) {
        scrollTo("infoScroll", boxName)
        choose(boxName, index)
    }
}
