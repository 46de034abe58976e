import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // Two settings side by side, picked from the open setting's menu and from the list's.
    EnhancementTestCase {
        name: "Compare"
        root: root

        // Heroes of level 260 (a new setting's), no reboot, no extra stats (worked out in tst_screens.qml):
        // 아케인셰이드 세이버 alone: STR 1418, DEX 104, attack 276 (as the level-200 dagger), damage 130 %:
        // trunc(1.35 x 57.76 x 276 x 1.30) = 27977. With 버서커의 임모탈 링 (all stats 5, attack 2): STR 1423,
        // DEX 109, attack 278: trunc(1.35 x 58.01 x 278 x 1.30) = 28302. 28302 - 27977 = 325.
        readonly property string swordOnly: "2만7977"
        readonly property string swordAndRing: "2만8302"

        function openFromList(name) {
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
        function optionOf(boxName, name) {
            var index = App.dropdown(waitFor(boxName).dropdownName).options.indexOf(name)
            verify(index >= 0, name + " is not offered in " + boxName)
            return index
        }
        function fontColours(styled) {
            var found = [], re = /<font color="(#[0-9A-Fa-f]{6})">/g, m
            while ((m = re.exec(styled)) !== null) found.push(m[1].toUpperCase())
            return found
        }

        function test_compare_two_settings() {
            openNewHeroSetting("비교검")
            addToSlot(7, "아케인셰이드 세이버", 1)
            tryCompare(find("combatPower"), "text", swordOnly)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
            openNewHeroSetting("비교반지")
            addToSlot(7, "아케인셰이드 세이버", 1)
            addToSlot(0, "버서커의 임모탈 링", 0)
            tryCompare(find("combatPower"), "text", swordAndRing)

            // From the open setting: it comes first, the other second.
            tap("settingMenuButton")
            tap("menuEntry_compare/withOpen")
            tryVerify(() => find("comparePickCanvas").visible)
            compare(find("compareFirstBox").displayText, "비교반지")
            compare(find("compareSecondBox").displayText, "비교검")
            tap("compareShowButton")
            tryVerify(() => find("compareCanvas").visible && !find("comparePickCanvas").visible)
            tryCompare(find("compareLeftName"), "text", "비교반지")
            compare(find("compareRightName").text, "비교검")
            compare(shown("compareDifference"), "-325")
            compare(shown("compareDifferenceNote"), "비교검 − 비교반지")
            compare(shown("compareLeft_power"), swordAndRing)
            compare(shown("compareRight_power"), swordOnly)
            // The larger figure in green, the smaller in red, as the core coloured them.
            compare(fontColours(find("compareLeft_power").text), ["#5FD068"])
            compare(fontColours(find("compareRight_power").text), ["#FF8A80"])
            // The ring against an empty slot, the same sword on both sides.
            scrollTo("compareScroll", "compareRow_slot0")
            compare(shown("compareLeft_slot0"), "버서커의 임모탈 링\n0성\n잠재 없음\n에디셔널 없음")
            compare(shown("compareRight_slot0"), "없음")
            compare(find("compareCaption_slot0").color.toString(), "#f2b84b")
            scrollTo("compareScroll", "compareRow_slot7")
            compare(shown("compareLeft_slot7"), shown("compareRight_slot7"))
            compare(find("compareCaption_slot7").color.toString(), "#9aa6bf")
            scrollTo("compareScroll", "compareRow_slot24")
            compare(shown("compareLeft_slot24"), "없음")
            // Only what differs, and the combat power: the ring's row stays, the sword's goes; then all again.
            tap("compareOnlyDifferencesSwitch")
            tryVerify(() => !find("compareRow_slot7").visible)
            verify(find("compareRow_slot0").visible)
            verify(find("compareRow_power").visible)
            verify(!find("compareRow_class").visible)
            tap("compareOnlyDifferencesSwitch")
            tryVerify(() => find("compareRow_slot7").visible)

            // Back leads to the open setting, then to the list.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("compareCanvas").visible)
            verify(find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)

            // From the list: the same setting twice is refused, then the two the other way round.
            tap("listMenuButton")
            tap("menuEntry_compare/pick")
            tryVerify(() => find("comparePickCanvas").visible)
            choose("compareFirstBox", optionOf("compareFirstBox", "비교검"))
            choose("compareSecondBox", optionOf("compareSecondBox", "비교검"))
            tap("compareShowButton")
            tryVerify(() => popUpTexts().indexOf("서로 다른 두 템셋팅을 고르세요.") >= 0)
            verify(find("comparePickCanvas").visible)
            verify(!find("compareCanvas").visible)
            choose("compareSecondBox", optionOf("compareSecondBox", "비교반지"))
            tap("compareShowButton")
            tryVerify(() => find("compareCanvas").visible)
            tryCompare(find("compareLeftName"), "text", "비교검")
            compare(shown("compareDifference"), "+325")
            compare(shown("compareLeft_power"), swordOnly)
            tap("closeCompareButton")
            tryVerify(() => !find("compareCanvas").visible)

            // The folder as it was, and back to the title screen.
            openFromList("비교검")
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryVerify(() => !find("itemSettingCanvas").visible)
            openFromList("비교반지")
            deleteAndLeave()
        }
    }
}
