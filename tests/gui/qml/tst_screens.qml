import QtQuick
import QtTest
import Temset

Item {
    id: top
    width: 450
    height: 800

    AppRoot { id: root; anchors.fill: parent }

    ScreenTestCase {
        name: "Screens"
        root: root

        function test_1_back_key_on_the_title_screen() {
            compare(App.screenName, "Main")
            keyClick(Qt.Key_Escape)
            tryVerify(() => waitFor("exitBox").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("exitBox").visible)
        }

        function test_2_create_reopen_and_delete_a_setting() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            var list = waitFor("settingList")
            compare(list.count, 0)

            tap("newSettingButton")
            tryVerify(() => find("createCanvas").visible)
            showsCore("classGroupBox")
            choose("classGroupBox", 5)   // 해적
            compare(find("classBox").count, 9)
            choose("classBox", 6)        // 은월
            compare(find("classBox").displayText, "은월")
            typeInto("nameField", " 1", "테스트")
            compare(find("nameField").text, "테스트1")  // the space is refused
            keyClick("!")  // refused: the core keeps its text and the field shows it again
            compare(find("nameField").text, "테스트1")
            tap("createButton")
            tryVerify(() => !find("createCanvas").visible)
            tryCompare(list, "count", 1)
            var entry = waitFor("settingEntry0")
            compare(entry.text0, "테스트1")
            compare(entry.text1, "은월")

            // The same name again: refused, the form (empty after the last success) stays open.
            tap("newSettingButton")
            tryVerify(() => find("createCanvas").visible)
            compare(find("nameField").text, "")
            choose("classGroupBox", 5)
            choose("classBox", 6)
            typeInto("nameField", "1", "테스트")
            tap("createButton")
            tryVerify(() => popUpTexts().indexOf("중복된 이름의 템셋팅이 존재합니다!") >= 0)
            verify(find("createCanvas").visible)
            compare(list.count, 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("createCanvas").visible)

            // Reopen it from the list.
            tap("settingEntry0")
            tryVerify(() => find("itemSettingCanvas").visible)
            compare(find("settingHeading").text, "테스트1")
            compare(find("classHeading").text, "직업 : 은월")

            // Delete it through the confirmation.
            tap("deleteButton")
            tryVerify(() => find("trashCanPanel").visible)
            tap("confirmDeleteButton")
            tryCompare(list, "count", 0)
            verify(!find("itemSettingCanvas").visible)
            verify(!find("trashCanPanel").visible)

            // With nothing open the back key leads to the title screen.
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }

        // A hero of level 260 (the new setting's), no reboot, no extra stats; the working of each figure
        // follows the combat-power rules. No set reaches a tier: each has one piece.
        //
        // 1. 아케인셰이드 세이버 alone (STR, DEX 100; attack 283, a one-handed sword; boss 30 %):
        //    STR 4 + 100 + 260 x 5 + 14 = 1418, DEX 4 + 100 = 104.
        //    The sword enters as the level-200 dagger: attack 276. Damage 100 + 30 = 130 %, critical 135 %.
        //    S = (4 x 1418 + 104) / 100 = 57.76; power trunc(1.35 x (57.76 x 276 x 1.30)) = trunc(27977.79).
        readonly property string powerWithSword: "2만7977"
        // 2. With 버서커의 임모탈 링 (all four stats 5, attack 2): STR 1423, DEX 109, attack 278.
        //    S = (4 x 1423 + 109) / 100 = 58.01; trunc(1.35 x (58.01 x 278 x 1.30)) = trunc(28302.50).
        readonly property string powerWithRing: "2만8302"
        // 3. Bonus attack of grade 7 (option 4 of five; the sword takes grades 3 to 7) on the sword. Grade g of a
        //    level-200 weapon of base attack B gives ceil((200 / 40 + 1) x B / 100 x g x 1.1^(g - 3)), 1.1 and
        //    B / 100 in single precision (1.1^4 = 1.4641001):
        //    sword: ceil(6 x 2.83 x 7 x 1.4641001) = ceil(174.02) = 175; the dagger it enters as, same grade:
        //    ceil(6 x 2.76 x 7 x 1.4641001) = ceil(169.72) = 170. Attack 278 + 170 = 448;
        //    trunc(1.35 x (58.01 x 448 x 1.30)) = trunc(45609.78).
        readonly property int swordBonus: 175
        readonly property string powerWithBonus: "4만5609"
        // 4. Level 99 typed becomes 100, extra STR 1000, critical damage 12.5 %:
        //    STR 4 + 100 + 5 + 100 x 5 + 14 + 1000 = 1623, DEX 109; critical 147.5 %.
        //    S = (4 x 1623 + 109) / 100 = 66.01; trunc(1.475 x (66.01 x 448 x 1.30)) = trunc(56705.23).
        readonly property string powerWithExtraStats: "5만6705"

        function test_3_build_a_setting_and_follow_its_combat_power() {
            tap("startButton")
            tryCompare(App, "screenName", "ITemSetting")
            tap("newSettingButton")
            choose("classGroupBox", 1)   // 전사
            choose("classBox", 1)        // 히어로
            typeInto("nameField", "", "히어로셋")
            tap("createButton")
            tryCompare(waitFor("settingList"), "count", 1)
            tap("settingEntry0")
            tryVerify(() => find("itemSettingCanvas").visible)
            tryCompare(find("combatPower"), "text", "무기를 장착하시오.")

            // An empty weapon slot opens the browser; a warrior's sword goes into the slot.
            tap("slot7")
            tryVerify(() => find("itemSelectCanvas").visible)
            showsCore("itemClassGroupBox")
            compare(find("itemClassGroupBox").displayText, "공용")
            choose("itemClassGroupBox", 1)
            compare(find("itemClassGroupBox").displayText, "전사")
            var sword = browserEntry("아케인셰이드 세이버")
            compare(sword.text0, "아케인셰이드 세이버")
            tapItem(sword, "the sword's entry")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            verify(find("addButton").visible)
            verify(!find("equipButton").visible)
            tap("addButton")
            tryVerify(() => !find("itemSelectInfoPanel").visible && !find("itemSelectCanvas").visible)
            tryCompare(find("combatPower"), "text", powerWithSword)
            verify(App.image(App.table("slots")[7].picture).sprite.indexOf("Weapon/아케인셰이드 세이버") >= 0)

            // A ring taken into the inventory through the kinds: the core puts the filter back to 공용, and so
            // does the box.
            tap("addItemButton")
            tryVerify(() => find("typeSelectCanvas").visible)
            tap("kindButton0")
            tryVerify(() => find("itemSelectCanvas").visible)
            compare(App.dropdown("itemClassGroupDropdown").value, 0)
            showsCore("itemClassGroupBox")
            var ring = browserEntry("버서커의 임모탈 링")
            compare(ring.text0, "버서커의 임모탈 링")
            tapItem(ring, "the ring's entry")
            tryVerify(() => find("addButton").visible)
            tap("addButton")
            tryVerify(() => !find("itemSelectCanvas").visible && !find("typeSelectCanvas").visible)
            scrollTo("settingScroll", "inventoryEntry0")
            tap("inventoryEntry0")
            tryVerify(() => find("equipButton").visible)
            tap("equipButton")
            tryVerify(() => find("ringSelectPanel").visible)
            tap("ringSelectPanelEntry1")
            tryVerify(() => !find("ringSelectPanel").visible && !find("itemSelectInfoPanel").visible)
            verify(App.image(App.table("slots")[3].picture).sprite.indexOf("Ring/버서커의 임모탈 링") >= 0)
            tryVerify(() => !find("inventoryEntry0").visible)
            tryCompare(find("combatPower"), "text", powerWithRing)

            // Bonus attack on the sword: its attack row and the combat power follow.
            scrollTo("settingScroll", "slot7")
            tap("slot7")
            tryVerify(() => find("itemSelectInfoPanel").visible)
            compare(find("infoValue_ATK").text, "+283")
            choose("enforcesBox", 1)
            tryVerify(() => find("bonusStatPanel").visible)
            scrollTo("infoScroll", "bonusValue0")
            choose("bonusKind0", 13)   // 공격력
            tryCompare(find("bonusValue0"), "count", 5)
            choose("bonusValue0", 4)
            compare(find("bonusValue0").displayText, "공격력 +" + swordBonus)
            scrollTo("infoScroll", "applyBonusButton")
            tap("applyBonusButton")
            tryVerify(() => popUpTexts().indexOf("추가 옵션이 적용되었습니다.") >= 0)
            // 283 + 175, the bonus layer in green.
            compare(App.label(infoRow("ATK").valueLabel).text,
                    "<color=#0085A9>+458</color>(283  <color=#25911B> +" + swordBonus + "</color>)")
            // Drawn in the green's variant that reads on the dark panel: #25911B is 3.2:1 on the raised panel.
            verify(find("infoValue_ATK").text.indexOf("#2DAF21") >= 0)
            var info = find("infoScroll")
            verify(info.contentY > 0)  // still where the user scrolled to
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            tryCompare(find("combatPower"), "text", powerWithBonus)

            // An item left scrolled down: the next one opens at its top. A short window, so that the rows run
            // past the view.
            top.height = 560
            scrollTo("settingScroll", "slot3")
            tap("slot3")
            tryCompare(find("infoName"), "text", "버서커의 임모탈 링")
            tryCompare(info, "contentY", 0)
            scrollTo("infoScroll", "enforcesBox")
            verify(info.contentY > 0)
            verify(App.scrollBar("info/infoVerticalScrollbar").value < 1)  // the user's scrolling reached the core
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            tap("slot7")
            tryCompare(find("infoName"), "text", "아케인셰이드 세이버")
            tryCompare(info, "contentY", 0)
            compare(App.scrollBar("info/infoVerticalScrollbar").value, 1)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSelectInfoPanel").visible)
            top.height = 800

            // Level and extra stats typed in, applied together.
            scrollTo("settingScroll", "levelField")
            typeInto("levelField", "99")
            keyClick(Qt.Key_Return)
            tryCompare(find("levelField"), "text", "100")
            typeInto("levelField", "a")  // the letter never reaches the field
            compare(find("levelField").text, "100")
            scrollTo("settingScroll", "plusStatField0")
            typeInto("plusStatField0", "1000")
            scrollTo("settingScroll", "criDamageField")
            typeInto("criDamageField", "12.5")
            compare(find("criDamageField").text, "12.5")
            scrollTo("settingScroll", "applyPlusStatsButton")
            tap("applyPlusStatsButton")
            tryVerify(() => popUpTexts().indexOf("레벨 및 추가 스탯이 적용되었습니다.") >= 0)
            tryCompare(find("combatPower"), "text", powerWithExtraStats)

            // The set cards of the ring and the sword, page by page.
            scrollTo("settingScroll", "setEffectButton")
            tap("setEffectButton")
            tryVerify(() => find("setOptionCanvas").visible)
            var first = waitFor("setCard0"), second = waitFor("setCard1")
            tryVerify(() => first.shown && !second.shown)
            verify(first.styledTexts[0].indexOf("임모탈 히어로 세트") >= 0)
            tap("nextCardButton")
            tryVerify(() => second.shown && !first.shown)
            verify(second.styledTexts[0].indexOf("아케인셰이드 세트(전사)") >= 0)
            tap("nextCardButton")  // the last page stays
            wait(300)
            verify(second.shown && !first.shown)
            tap("previousCardButton")
            tryVerify(() => first.shown && !second.shown)

            // The back key closes the panels in the order they were opened, then leaves the screen.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("setOptionCanvas").visible && find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !find("itemSettingCanvas").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(App, "screenName", "Main")
        }
    }
}
