import QtQuick
import QtTest
import Temset

Item {
    id: top
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    // Where the combat power comes from, a new item shown where it lands, and the questions asked before
    // work is lost.
    //
    // A hero of level 260 (a new setting's), no reboot, no extra stats. 아케인셰이드 세이버 (STR, DEX 100; boss
    // 30 %) enters as the level-200 dagger (attack 276); 버서커의 임모탈 링 adds 5 to each stat and 2 attack:
    //   sword alone: STR 4 + 100 + 260 x 5 + 14 = 1418, DEX 104, S = (4 x 1418 + 104) / 100 = 57.76;
    //                trunc(1.35 x 57.76 x 276 x 1.30) = trunc(27977.79) = 27977.
    //   with the ring: STR 1423, DEX 109, S = 58.01, attack 278: trunc(1.35 x 58.01 x 278 x 1.30) = 28302,
    //                so the ring's share is 27977 − 28302 = −325; without the sword there is no figure.
    //   sword and 500 extra STR: STR 1918, S = (7672 + 104) / 100 = 77.76: trunc(1.35 x 77.76 x 276 x 1.30)
    //                = trunc(37665.39) = 37665.
    EnhancementTestCase {
        name: "Breakdown"
        root: root

        // Opens the browser of the kind's button, finds the item by name among class group option `group`
        // as a player scrolls the list, and adds it to the inventory.
        function addToInventory(kind, name, group) {
            tap("addItemButton")
            tryVerify(() => find("typeSelectCanvas").visible)
            tap("kindButton" + kind)
            tryVerify(() => find("itemSelectCanvas").visible)
            if (App.dropdown("itemClassGroupDropdown").value !== group) choose("itemClassGroupBox", group)
            var entries = App.list("itemListTr"), index = -1
            for (var i = 0; i < entries.count && index < 0; ++i) if (entries.text(i, 0) === name) index = i
            verify(index >= 0, "the browser has no " + name)
            var list = waitFor("itemList"), entry = null
            for (var step = 0; step < 200; ++step) {
                entry = find("browserEntry" + index)
                if (entry && entry.visible) {
                    var p = entry.mapToItem(list, 0, 0)
                    if (p.y >= 0 && p.y + entry.height <= list.height) break
                }
                var above = entry && entry.mapToItem(list, 0, 0).y < 0
                mouseWheel(list, list.width / 2, list.height / 2, 0, above ? 120 : -120)
                wait(30)
            }
            tapItem(entry, name)
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
        }
        function insideView(flickName, itemName) {
            var flick = find(flickName), item = find(itemName)
            var p = item.mapToItem(flick, 0, 0)
            return item.visible && p.y >= 0 && p.y + item.height <= flick.height
        }
        function openSettingNamed(name) {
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

        function test_1_the_figure_opens_its_factors_and_the_items_shares() {
            openNewHeroSetting("분해셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            addToSlot(3, "버서커의 임모탈 링", 0)
            tryCompare(find("combatPower"), "text", "2만8302")
            scrollTo("settingScroll", "combatPowerButton")
            tap("combatPowerButton")
            tryVerify(() => find("breakdownPanel").visible)
            compare(find("breakdownFigure").text, "2만8302")
            var factors = [["main", "주스탯", "1423"], ["secondary", "부스탯", "109"],
                           ["stat", "스탯 계수 (4 × 주스탯 + 부스탯) ÷ 100", "58.01"], ["attack", "공격력", "278"],
                           ["damage", "데미지 + 보스 데미지", "× 1.3"], ["critical", "크리티컬 데미지", "× 1.35"],
                           ["final", "최종 배율 (제네시스 무기, 리부트)", "× 1"]]
            for (var i = 0; i < factors.length; ++i) {
                var row = waitFor("factor_" + factors[i][0])
                tryVerify(() => shownOnScreen(row), 3000, factors[i][0])
                compare(row.caption, factors[i][1])
                compare(row.value, factors[i][2])
            }
            // Largest first: the sword, without which there is no figure, then the ring.
            compare(find("share0").name, "아케인셰이드 세이버")
            compare(find("share0").slot, "무기")
            compare(find("share0").value, "무기를 장착하시오.")
            compare(find("share1").name, "버서커의 임모탈 링")
            compare(find("share1").value, "-325")
            verify(!find("share2").visible)
            scrollTo("breakdownScroll", "share1")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("breakdownPanel").visible)
            verify(find("itemSettingCanvas").visible)
            // The close button closes it too.
            tap("combatPowerButton")
            tryVerify(() => find("breakdownPanel").visible)
            tap("closeBreakdownButton")
            tryVerify(() => !find("breakdownPanel").visible)
            deleteAndLeave()
        }

        // An item added to a long inventory lands below the fold: the view scrolls to it and says so.
        function test_2_an_added_item_is_shown_and_confirmed() {
            openNewHeroSetting("추가셋")
            var scroll = waitFor("settingScroll")
            scroll.contentY = 0
            verify(!insideView("settingScroll", "applyPlusStatsButton"))
            addToInventory(0, "버서커의 임모탈 링", 0)
            tryVerify(() => popUpTexts().indexOf("인벤토리에 추가했습니다: 버서커의 임모탈 링") >= 0)
            tryVerify(() => find("inventoryEntry0") !== null && insideView("settingScroll", "inventoryEntry0"), 3000,
                      "the new item was not brought into view")
            verify(scroll.contentY > 0)
            verify(find("inventoryEntry0").marked)
            deleteAndLeave()
        }

        // Leaving with typed extra stats asks; each answer does what it says, the back key stays.
        function test_3_leaving_unapplied_extra_stats_asks() {
            openNewHeroSetting("스탯셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            tryCompare(find("combatPower"), "text", "2만7977")
            scrollTo("settingScroll", "plusStatField0")
            typeInto("plusStatField0", "500")
            keyClick(Qt.Key_Escape)
            tryVerify(() => find("plusStatsQuestion").visible)
            keyClick(Qt.Key_Escape)  // stays, the typed value kept
            tryVerify(() => !find("plusStatsQuestion").visible)
            verify(find("itemSettingCanvas").visible)
            compare(App.field(find("plusStatField0").fieldName).text, "500")

            keyClick(Qt.Key_Escape)
            tryVerify(() => find("plusStatsQuestion").visible)
            tap("plusStatsQuestionCancel")   // 적용 안 함
            tryVerify(() => !find("itemSettingCanvas").visible)
            openSettingNamed("스탯셋")
            tryCompare(find("combatPower"), "text", "2만7977")
            compare(App.field(find("plusStatField0").fieldName).text, "0")

            scrollTo("settingScroll", "plusStatField0")
            typeInto("plusStatField0", "500")
            keyClick(Qt.Key_Escape)
            tryVerify(() => find("plusStatsQuestion").visible)
            tap("plusStatsQuestionConfirm")  // 적용
            tryVerify(() => !find("itemSettingCanvas").visible)
            tryVerify(() => popUpTexts().indexOf("레벨 및 추가 스탯이 적용되었습니다.") >= 0)
            openSettingNamed("스탯셋")
            tryCompare(find("combatPower"), "text", "3만7665")

            // A number too large for its field is named.
            scrollTo("settingScroll", "plusStatField11")
            typeInto("plusStatField11", "9999999999")
            scrollTo("settingScroll", "applyPlusStatsButton")
            tap("applyPlusStatsButton")
            tryVerify(() => popUpTexts().indexOf("공격력 값이 너무 큽니다.") >= 0)
            typeInto("plusStatField11", "0")
            deleteAndLeave()
        }

        // 버리기 on an enhanced item asks; cancel keeps it, confirm removes it. A plain item goes at once.
        function test_4_discarding_an_enhanced_item_asks() {
            openNewHeroSetting("버리기셋")
            addToSlot(7, "아케인셰이드 세이버", 1)
            addToSlot(3, "버서커의 임모탈 링", 0)
            openPanel(7, 3, "starForcePanel")
            tapInPanel("starForceUpButton")
            tryVerify(() => find("infoStars") !== null && find("infoStars").visible)
            scrollTo("infoScroll", "discardButton")
            tap("discardButton")
            tryVerify(() => find("discardQuestion").visible)
            compare(find("discardQuestionText").text, "이 아이템에 적용된 강화: 스타포스")
            tap("discardQuestionCancel")
            tryVerify(() => !find("discardQuestion").visible)
            verify(find("itemSelectInfoPanel").visible)
            compare(find("infoName").text, "아케인셰이드 세이버")

            tap("discardButton")
            tryVerify(() => find("discardQuestion").visible)
            tap("discardQuestionConfirm")
            tryVerify(() => !find("discardQuestion").visible && !find("itemSelectInfoPanel").visible)
            tryCompare(find("combatPower"), "text", "무기를 장착하시오.")
            tryCompare(waitFor("slotPicture7"), "width", 0)

            scrollTo("settingScroll", "slot3")
            tap("slot3")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            scrollTo("infoScroll", "discardButton")
            tap("discardButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            verify(!find("discardQuestion").visible)
            tryCompare(waitFor("slotPicture3"), "width", 0)
            deleteAndLeave()
        }
    }
}
