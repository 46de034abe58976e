import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The settings list as a player uses it: several settings made (one by Enter), the two orders, the name
    // filter, each entry's class and combat power, and a rename and a duplicate from an entry's menu and
    // from the open setting's, by taps and typed keys. Every name begins with 목록, so the filter "목록"
    // leaves only this test's settings.
    //
    // A hero of level 260 with 아케인셰이드 세이버 alone (STR, DEX 100; attack 283, a one-handed sword; boss
    // 30 %): STR 4 + 100 + 260 x 5 + 14 = 1418, DEX 104; the sword enters as the level-200 dagger, attack
    // 276; damage 130 %, critical 135 %. S = (4 x 1418 + 104) / 100 = 57.76;
    // trunc(1.35 x (57.76 x 276 x 1.30)) = trunc(27977.79) = 27977, shown as 2만7977.
    EnhancementTestCase {
        name: "SettingList"
        root: root

        readonly property string swordPower: "전투력 2만7977"

        function names() {
            var list = App.list("settingList"), all = []
            for (var i = 0; i < list.count; ++i) all.push(list.text(i, 0))
            return all
        }
        function rowOf(name) { return names().indexOf(name) }
        // The entry drawn for the setting, inside the list's view.
        function entryOf(name) {
            var row = rowOf(name)
            verify(row >= 0, "no entry for a setting")
            var list = waitFor("settingList"), entry = null
            tryVerify(() => (entry = find("settingEntry" + row)) !== null && entry.text0 === name, 3000, "entry " + row)
            var y = entry.mapToItem(list, 0, 0).y
            verify(y >= 0 && y + entry.height <= list.height, "entry " + row + " is not in view")
            return entry
        }
        // The entries of this test, in the order drawn.
        function mine() { return names().filter(n => n.startsWith("목록")) }

        // From the list: the create form, found empty, filled in and sent with the button or with Enter; the
        // new setting is marked and in view.
        function create(group, cls, hangul, keys, byEnter) {
            tap("newSettingButton")
            tryVerify(() => find("createCanvas").visible)
            compare(find("nameField").text, "")
            compare(App.dropdown("classGroupDropdown").value, 0)
            compare(App.dropdown("classDropdown").value, 0)
            choose("classGroupBox", group)
            choose("classBox", cls)
            typeInto("nameField", keys, hangul)
            if (byEnter) keyClick(Qt.Key_Return)
            else tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            var entry = entryOf(hangul + keys)
            verify(entry.marked)
            return entry
        }

        function test_list() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            waitFor("settingList")
            create(1, 1, "목록나", "", false)      // 히어로
            create(2, 3, "목록가", "", true)       // 비숍, by Enter
            create(1, 1, "목록", "10", false)
            create(6, 1, "목록", "2", true)        // 제논
            create(1, 1, "목록", "boss", false)
            create(1, 1, "목록다", "", true)
            verify(!entryOf("목록boss").marked, "one mark at a time")

            // By name: the digits by their value, then Hangul, then Latin letters.
            compare(mine(), ["목록2", "목록10", "목록가", "목록나", "목록다", "목록boss"])
            tap("orderRecent")
            tryCompare(App.toggle("settingOrderRecent"), "isOn", true)
            compare(mine(), ["목록다", "목록boss", "목록2", "목록10", "목록가", "목록나"])
            tap("orderByName")
            compare(mine(), ["목록2", "목록10", "목록가", "목록나", "목록다", "목록boss"])

            // More than a few settings: the filter, typed; initial consonants find syllables.
            var filter = waitFor("settingFilter")
            verify(filter.visible)
            typeInto("settingFilter", "", "ㅁㄹㄴ")
            tryCompare(App.list("settingList"), "count", 1)
            compare(names(), ["목록나"])
            typeInto("settingFilter", "", "목록")
            tryCompare(App.list("settingList"), "count", 6)
            compare(names(), mine())
            typeInto("settingFilter", "xyz", "")
            tryCompare(App.list("settingList"), "count", 0)
            compare(waitFor("emptyListText").text, "찾는 이름의 템셋팅이 없습니다.")
            typeInto("settingFilter", "", "목록")

            // Class and combat power on each entry: no weapon yet, a class whose power is not measured.
            compare(entryOf("목록가").text1, "비숍")
            compare(find("settingPower" + rowOf("목록가")).text, "무기를 장착하시오.")
            compare(entryOf("목록2").text1, "제논")
            compare(find("settingPower" + rowOf("목록2")).text, "제논 전투력 측정 불가")
            // The sword on 목록나, and its entry follows.
            tapItem(entryOf("목록나"), "목록나")
            tryVerify(() => find("itemSettingCanvas").visible)
            addToSlot(7, "아케인셰이드 세이버", 1)
            tryCompare(find("combatPower"), "text", "2만7977")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            compare(find("settingPower" + rowOf("목록나")).text, swordPower)
            compare(entryOf("목록나").text1, "히어로")

            // Rename from the entry's menu: a clash is refused and the form stays; a new name by Enter.
            tap("manageButton" + rowOf("목록나"))
            tryVerify(() => find("entryMenuPanel").visible)
            tap("menuEntry_RenameChosenSetting")
            tryVerify(() => find("settingNameCanvas").visible)
            compare(find("newNameField").text, "목록나")
            typeInto("newNameField", "", "목록가")
            tap("confirmNameButton")
            tryVerify(() => popUpTexts().indexOf("중복된 이름의 템셋팅이 존재합니다!") >= 0)
            verify(find("settingNameCanvas").visible)
            typeInto("newNameField", "!", "목록라")
            compare(find("newNameField").text, "목록라")  // the ! is refused as in the create form
            keyClick(Qt.Key_Return)
            tryVerify(() => !find("settingNameCanvas").visible)
            compare(rowOf("목록나"), -1)
            var renamed = entryOf("목록라")
            verify(renamed.marked)
            compare(find("settingPower" + rowOf("목록라")).text, swordPower)
            compare(mine(), ["목록2", "목록10", "목록가", "목록다", "목록라", "목록boss"])

            // Duplicate from the open setting's menu: the copy is in the list with the same figure.
            tapItem(entryOf("목록라"), "목록라")
            tryVerify(() => find("itemSettingCanvas").visible)
            tap("settingMenuButton")
            tryVerify(() => find("settingMenuPanel").visible)
            tap("menuEntry_DuplicateOpenSetting")
            tryVerify(() => find("settingNameCanvas").visible)
            compare(find("newNameField").text, "목록라2")
            tap("confirmNameButton")
            tryVerify(() => popUpTexts().indexOf("템셋팅을 복제했습니다: 목록라2") >= 0)
            verify(!find("settingNameCanvas").visible)
            compare(find("settingHeading").text, "목록라")

            // Rename the open setting from its menu: its heading and its file follow.
            tap("settingMenuButton")
            tryVerify(() => find("settingMenuPanel").visible)
            tap("menuEntry_RenameOpenSetting")
            tryVerify(() => find("settingNameCanvas").visible)
            typeInto("newNameField", "", "목록마")
            keyClick(Qt.Key_Return)
            tryVerify(() => !find("settingNameCanvas").visible)
            compare(find("settingHeading").text, "목록마")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            compare(mine(), ["목록2", "목록10", "목록가", "목록다", "목록라2", "목록마", "목록boss"])
            compare(find("settingPower" + rowOf("목록라2")).text, swordPower)
            compare(find("settingPower" + rowOf("목록마")).text, swordPower)
            // Opened again from its new entry, it is the setting with the sword.
            tapItem(entryOf("목록마"), "목록마")
            tryVerify(() => find("itemSettingCanvas").visible)
            tryCompare(find("combatPower"), "text", "2만7977")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)

            // Every setting of this test deleted; back at the title screen.
            for (var name of mine()) {
                tapItem(entryOf(name), name)
                tryVerify(() => find("itemSettingCanvas").visible)
                tap("deleteButton")
                tryVerify(() => find("trashCanPanel").visible)
                tap("confirmDeleteButton")
                tryVerify(() => !find("itemSettingCanvas").visible)
            }
            compare(mine(), [])
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
