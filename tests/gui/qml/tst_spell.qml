import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The scroll panel as a player uses it: a helmet scrolled four times (the fourth with its bonus), a
    // refused family, then a ring chaos-scrolled and reset.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100;
    // boss 30 %) enters as the level-200 dagger, attack 276: STR 4 + 100 + 1314 = 1418, DEX 104, damage
    // 130 %, critical 135 %; power = trunc(1.35 x (S x attack x 1.30)) with S = (4 x STR + DEX) / 100.
    //   + 하이네스 워리어헬름 (STR, DEX 40; no set tier with one piece): STR 1458, DEX 144, S = 59.76,
    //     trunc(1.35 x 59.76 x 276 x 1.30) = trunc(28946.55) = 28946.
    //   One 30 % "힘" scroll (level 150: STR 7, max HP 120): STR 1465, S = 60.04, trunc(29082.18) = 29082.
    //   Four, the fourth with the warrior's bonus attack 1: STR 1486, S = 60.88, attack 277,
    //     trunc(1.35 x 60.88 x 277 x 1.30) = trunc(29595.90) = 29595.
    //   + 연금술사의 반지 (all four stats 1, max HP 150): STR 1487, DEX 145, S = 60.93, trunc(29620.21) = 29620.
    //   Chaos STR +3, DEX -2 (floored: 1 - 2 < 0, so the ring's DEX becomes 0), max HP -6 x 10:
    //     STR 1490, DEX 144, S = 61.04, trunc(1.35 x 61.04 x 277 x 1.30) = trunc(29673.68) = 29673.
    //   The reset brings the ring back: 29620.
    SignalSpy { id: popUpsAdded; target: App.popUps; signalName: "rowsInserted" }

    ScreenTestCase {
        name: "SpellPanel"
        root: root

        // What a styled line reads on screen: its markup drawn, its entities shown as characters.
        function shown(name) {
            return find(name).text.replace(/<[^>]*>/g, "").replace(/&gt;/g, ">").replace(/&lt;/g, "<")
                .replace(/&amp;/g, "&")
        }
        function lineTexts() {
            var texts = []
            for (var i = 0; i < 8; ++i) {
                var line = find("spellLine" + i)
                if (line && line.visible) texts.push(shown("spellLine" + i))
            }
            return texts
        }
        function rowValue(key) { return App.label(infoRow(key).valueLabel).text }
        function rowShown(key) { return App.panel(infoRow(key).panel).shown }
        function openSettingNamed(name) {
            var list = waitFor("settingList")
            for (var i = 0; i < list.count; ++i) {
                var entry = waitFor("settingEntry" + i)
                if (entry.text0 === name) return tapItem(entry, name)
            }
            fail("no setting " + name)
        }
        function tapInPanel(name) {
            scrollTo("infoScroll", name)
            tap(name)
        }
        function chooseInPanel(name, index) {
            scrollTo("infoScroll", name)
            choose(name, index)
        }
        // A choice the core refuses: the box opens and the option is tapped, as in choose, but the core
        // puts the box back.
        function chooseRefused(name, index) {
            scrollTo("infoScroll", name)
            var box = waitFor(name)
            tapItem(box, name)
            tryVerify(() => box.popup.opened, 3000, name + " did not open")
            var list = box.popup.contentItem
            list.positionViewAtIndex(index, ListView.Contain)
            var option = null
            tryVerify(() => (option = list.itemAtIndex(index)) !== null && shownOnScreen(option), 3000,
                      "option " + index + " of " + name)
            wait(50)
            mouseClick(option)
            tryVerify(() => !box.popup.visible, 3000, name + " did not close")
        }
        // An item of the slot's list for the class group filter, taken into the slot.
        function takeIntoSlot(slot, filter, name) {
            tap("slot" + slot)
            tryVerify(() => find("itemSelectCanvas").visible)
            choose("itemClassGroupBox", filter)
            var entry = browserEntry(name)
            compare(entry.text0, name)
            tapItem(entry, name)
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
        }
        function openSpellPanelOf(slot) {
            tap("slot" + slot)
            tryVerify(() => find("itemSelectInfoPanel").visible)
            chooseInPanel("enforcesBox", 2)
            tryVerify(() => find("spellPanel") !== null && find("spellPanel").visible)
        }
        // One tap of the apply button: its confirmation and the slots left on the label. A new pop-up is
        // counted as it comes: an older one may fade at the same moment.
        function apply(slotsLeft) {
            popUpsAdded.clear()
            tapInPanel("spellApplyButton")
            tryVerify(() => popUpsAdded.count > 0, 3000, "no confirmation")
            compare(popUpTexts()[App.popUps.count - 1], "주문서가 적용되었습니다.")
            tryVerify(() => shown("spellSlotsLabel") === "남은 업그레이드 가능 횟수 : " + slotsLeft, 3000,
                      "spellSlotsLabel reads " + shown("spellSlotsLabel"))
        }

        function test_scrolls_on_a_helmet_and_a_ring() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            choose("classGroupBox", 1)   // 전사
            choose("classBox", 1)        // 히어로
            typeInto("nameField", "", "주문서셋")
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            openSettingNamed("주문서셋")
            tryVerify(() => find("itemSettingCanvas").visible)

            tap("slot7")
            tryVerify(() => find("itemSelectCanvas").visible)
            choose("itemClassGroupBox", 1)
            var sword = browserEntry("아케인셰이드 세이버")
            compare(sword.text0, "아케인셰이드 세이버")
            tapItem(sword, "the sword's entry")
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
            tryCompare(find("combatPower"), "text", "2만7977")
            takeIntoSlot(9, 1, "하이네스 워리어헬름")
            tryCompare(find("combatPower"), "text", "2만8946")

            // The 30 % scroll's "힘" on the level-150 helmet.
            openSpellPanelOf(9)
            showsCore("spellFamilyBox")
            compare(shown("spellSlotsLabel"), "남은 업그레이드 가능 횟수 : 11")
            verify(!find("spellOptionBox").visible)
            chooseInPanel("spellFamilyBox", 2)
            tryVerify(() => find("spellOptionBox").visible)
            compare(find("spellOptionBox").count, 6)
            verify(!find("spellAmountBox").visible)
            chooseInPanel("spellOptionBox", 0)
            compare(find("spellOptionBox").displayText, "힘")
            compare(lineTexts(), ["STR +7", "최대 HP +120"])
            apply(10)
            tryCompare(find("combatPower"), "text", "2만9082")
            tryVerify(() => shown("infoName") === "하이네스 워리어헬름 (+1)", 3000, "infoName reads " + shown("infoName"))
            compare(rowValue("upgrades"), "10회")
            apply(9)
            apply(8)
            // Three used: the fourth says it brings the warrior's bonus attack.
            compare(lineTexts(), ["STR +7", "최대 HP +120", "공격력 +1"])
            apply(7)
            compare(lineTexts(), ["STR +7", "최대 HP +120"])
            tryCompare(find("combatPower"), "text", "2만9595")
            compare(shown("infoName"), "하이네스 워리어헬름 (+4)")
            // 40 + 4 x 7 in the scroll colour; max HP 360 + 4 x 120; the bonus attack alone.
            compare(rowValue("STR"), "<color=#0085A9>+68</color>(40  <color=#6A02FF> +28</color>)")
            compare(rowValue("maxHP"), "<color=#0085A9>+840</color>(360  <color=#6A02FF> +480</color>)")
            compare(rowValue("ATK"), "<color=#0085A9>+1</color>(0  <color=#6A02FF> +1</color>)")
            compare(rowValue("upgrades"), "7회")

            // The accessory attack scroll is refused on a helmet, and the family goes back to none.
            chooseRefused("spellFamilyBox", 6)
            tryVerify(() => popUpTexts().indexOf("악세서리가 아닙니다.(어깨장식도 안됩니다.)") >= 0)
            tryCompare(App.dropdown("spell/family"), "value", 0)
            showsCore("spellFamilyBox")
            compare(lineTexts(), [])
            verify(!find("spellOptionBox").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)

            takeIntoSlot(0, 0, "연금술사의 반지")
            tryCompare(find("combatPower"), "text", "2만9620")
            openSpellPanelOf(0)
            compare(shown("spellSlotsLabel"), "남은 업그레이드 가능 횟수 : 2")
            chooseInPanel("spellFamilyBox", 5)
            // Choosers for STR, DEX, INT, LUK and max HP only: the ring has no MP, attack or magic attack.
            for (var k = 0; k < 8; ++k)
                tryVerify(() => find("chaosRow" + k).visible === (k < 5), 3000, "chaos row " + k)
            verify(!find("spellOptionBox").visible)
            compare(find("chaosBox0").count, 13)
            chooseInPanel("chaosBox0", 3)
            compare(find("chaosBox0").displayText, "+3")
            chooseInPanel("chaosBox1", 8)
            compare(find("chaosBox1").displayText, "-2")
            chooseInPanel("chaosBox4", 12)
            compare(find("chaosBox4").displayText, "-6")
            apply(1)
            tryCompare(find("combatPower"), "text", "2만9673")
            compare(rowValue("STR"), "<color=#0085A9>+4</color>(1  <color=#6A02FF> +3</color>)")
            verify(!rowShown("DEX"))  // 1 - 2 is floored at 0
            compare(rowValue("maxHP"), "<color=#000000>+90</color>(150  <color=#C80000>-60</color>)")
            tryVerify(() => !find("chaosRow1").visible)  // no DEX left to change
            verify(find("chaosRow0").visible)
            compare(shown("infoName"), "연금술사의 반지 (+1)")

            // The reset: the scroll layer goes, both slots come back.
            chooseInPanel("spellFamilyBox", 11)
            compare(App.label("spell/lines/0").text, "주문서작 초기화\n(성장 스텟은 초기화되지 않습니다.)")
            verify(!find("chaosRow0").visible)
            apply(2)
            tryCompare(find("combatPower"), "text", "2만9620")
            compare(rowValue("STR"), "+1")
            verify(rowShown("DEX"))
            compare(rowValue("maxHP"), "+150")
            compare(shown("infoName"), "연금술사의 반지")

            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
