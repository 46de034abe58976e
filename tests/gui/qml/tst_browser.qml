import QtQuick
import QtTest
import Temset

Item {
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // The item browser opened from the empty weapon slot of a new level-260 hero, as a player uses it.
    //
    // With no weapon the setting shows no figure, so each weapon's change is the figure it brings. Over STR
    // 4 + 260 x 5 + 14 = 1318 and DEX 4, a two-handed sword counts with the attack of the reference dagger of
    // its level, its own stats and boss damage as they are; critical factor 1.35:
    //   아케인셰이드 투핸드소드, 투핸드엑스, 투핸드해머 (200; STR, DEX 100; boss 30; dagger 276):
    //     S = (4 x 1418 + 104) / 100 = 57.76; trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.8) = 27977.
    //   우트가르드 투핸드소드 (150; STR, DEX 35; boss 20; dagger 160):
    //     S = (4 x 1353 + 39) / 100 = 54.51; trunc(1.35 x 54.51 x 160 x 1.20) = trunc(14128.99) = 14128.
    //   The three 제네시스 two-handed weapons (STR, DEX 150, 22 stars) bring more than either.
    EnhancementTestCase {
        name: "ItemBrowser"
        root: root

        // The entries drawn, top to bottom: name, level, set line and figure as the screen shows them.
        function drawnEntries() {
            return browserRows().map(r => ({ name: findChild(r.item, "name").text, level: findChild(r.item, "level").text,
                                             set: findChild(r.item, "set").text, power: findChild(r.item, "power").text }))
        }
        function settledEntries(least) {
            var rows = null
            tryVerify(() => (rows = drawnEntries()).length >= least, 3000, "at least " + least + " entries")
            return rows
        }
        function names(rows) { return rows.map(r => r.name) }

        function test_browse_a_weapon_slot() {
            openNewHeroSetting("브라우저셋")
            tap("slot7")
            tryVerify(() => find("itemSelectCanvas").visible)
            compare(find("browserTitle").text, "무기 칸에 넣을 아이템")
            compare(find("itemClassGroupBox").displayText, "공용")
            verify(find("powerOrderSwitch").visible)

            // No weapon is for every class: the empty list says so and offers the warrior's weapons.
            tryVerify(() => find("browserEmptyText").visible)
            compare(find("browserEmptyText").text, "이 직업군의 아이템이 없습니다.")
            compare(settledEntries(0).length, 0)
            var button = waitFor("ownGroupButton")
            compare(button.text, "전사 아이템 보기")
            tap("ownGroupButton")
            tryCompare(find("itemClassGroupBox"), "displayText", "전사")
            showsCore("itemClassGroupBox")
            tryVerify(() => !find("browserEmptyText").visible)

            // By level, then name: at 150 우 (ㅇ) before 파 (ㅍ); 골디언 (ㄱ) before 데스페라도 (ㄷ).
            var rows = settledEntries(3)
            compare(names(rows.slice(0, 3)), ["우트가르드 투핸드소드", "파프니르 골디언해머", "파프니르 데스페라도"])
            compare(rows[0].level, "150Lv")
            compare(rows[0].power, "전투력 +1만4128")

            // A search typed as an input method commits Hangul: the two-handed weapons, still by level then
            // name (아 before 제; 소 (ㅅ) before 엑 (ㅇ) before 해 (ㅎ)).
            typeInto("itemSearchField", "", "투핸드")
            const byLevel = ["우트가르드 투핸드소드", "아케인셰이드 투핸드소드", "아케인셰이드 투핸드엑스",
                             "아케인셰이드 투핸드해머", "제네시스 투핸드소드", "제네시스 투핸드엑스", "제네시스 투핸드해머"]
            tryVerify(() => names(rows = drawnEntries()).join() === byLevel.join(), 3000,
                      "the search's list")
            compare(rows[1].level, "200Lv")
            compare(rows[1].set, "아케인셰이드 세트(전사)")
            compare(rows[4].set, "에테르넬 세트(전사) · 럭키 아이템")
            for (var k = 1; k <= 3; ++k) compare(rows[k].power, "전투력 +2만7977", rows[k].name)

            // Best first: the genesis weapons, then the arcane ones (equal, by name), the level-150 sword last.
            tap("powerOrderSwitch")
            tryVerify(() => App.toggle("itemPowerOrderToggle").isOn)
            const byPower = ["제네시스 투핸드소드", "제네시스 투핸드엑스", "제네시스 투핸드해머", "아케인셰이드 투핸드소드",
                             "아케인셰이드 투핸드엑스", "아케인셰이드 투핸드해머", "우트가르드 투핸드소드"]
            tryVerify(() => names(rows = drawnEntries()).join() === byPower.join(), 3000,
                      "the order by combat power")
            compare(rows[0].power, rows[2].power)
            verify(rows[0].power.indexOf("전투력 +") === 0, "the genesis weapon's figure")
            verify(rows[0].power !== rows[3].power)
            compare(rows[3].power, "전투력 +2만7977")
            compare(rows[6].power, "전투력 +1만4128")

            // A name the list does not have: the message says so; the filter is already the warrior's.
            typeInto("itemSearchField", "", "없는이름")
            tryVerify(() => find("browserEmptyText").visible)
            compare(find("browserEmptyText").text, "이 직업군에는 찾는 이름의 아이템이 없습니다.")
            verify(!find("ownGroupButton").visible)

            tap("closeBrowserButton")
            tryVerify(() => !find("itemSelectCanvas").visible)
            deleteAndLeave()
        }
    }
}
