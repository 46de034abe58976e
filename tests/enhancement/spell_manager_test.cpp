/*
 * Covers the scroll panel mostly up to the moment of applying: which families it refuses, which
 * scrolls it offers and what the preview promises. Put opens a setting with the item and brings
 * the panel up to date; Choose then sets family, option and amount. For an item with slots, a
 * choice ends in one of two ways: a pop-up with the family back at none, or the family kept and
 * the panel filled for it. Notices such as the missing exclusive scroll belong to the second way:
 * they are preview text, not pop-ups.
 */
#include "enhancement/spell_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "enhancement/spell_panel_fixture.h"

namespace temset {
namespace {

using testing::Lines;
using testing::Piece;
using testing::Used;
using G = CharacterClassGroup;

// Works on its own copy, so a shared item such as kHontail stays as it is, and gives the item back
// so that a table row can set its flags in place.
Item With(Item item, const std::function<void(Item&)>& change) {
  change(item);
  return item;
}

struct Refusal {
  const char* name;
  Item item;
  int family;
  std::string message;
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class ScrollRefusals : public testing::SpellPanel, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ScrollRefusals, PopUpAndTheFamilyGoesBackToNone) {
  Put(GetParam().item);
  Choose(GetParam().family);
  // The list must hold this one message: putting the family back to none changes the chooser
  // again, and that change must stay silent.
  EXPECT_EQ(popUps.messages, Lines{GetParam().message});
  EXPECT_EQ(w.spellDropdown1.value(), 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(w.spellDropdown2Parent.shown());
  EXPECT_TRUE(w.spellDropdown2.options().empty());
  EXPECT_FALSE(w.chaosSpellPanel.shown());
}

// Every item here has five slots open, so the refusal comes from its kind, level or flags; with no
// slots there would be no pop-up at all. A shoulder counts neither as an accessory for family 6
// nor as armour for family 7, and a belt is refused as armour though family 6 takes one. Level 119
// is the last that Yggdrasil refuses, as the previews below accept 120.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollRefusals,
    ::testing::Values(
        Refusal{"Grade1OnARing", Piece(ItemType::Ring, 150, 5), 1, "15% 작이 불가능한 아이템입니다."},
        Refusal{"Grade1OnAHeart", Piece(ItemType::Heart, 150, 5), 1, "15% 작이 불가능한 아이템입니다."},
        Refusal{"Grade1OnAnEarring", Piece(ItemType::Earring, 150, 5), 1, "15% 작이 불가능한 아이템입니다."},
        Refusal{"AccessoryAttackOnAHelmet", Piece(ItemType::Helmet, 150, 5), 6,
                "악세서리가 아닙니다.(어깨장식도 안됩니다.)"},
        Refusal{"AccessoryAttackOnAShoulder", Piece(ItemType::Shoulder, 150, 5), 6,
                "악세서리가 아닙니다.(어깨장식도 안됩니다.)"},
        Refusal{"ArmourAttackOnAShoulder", Piece(ItemType::Shoulder, 150, 5), 7,
                "방어구가 아닙니다.(어깨장식도 안됩니다.)"},
        Refusal{"ArmourAttackOnABelt", Piece(ItemType::Belt, 150, 5), 7, "방어구가 아닙니다.(어깨장식도 안됩니다.)"},
        Refusal{"YggdrasilAt119", Piece(ItemType::Helmet, 119, 5), 8, "120제 미만의 장비입니다."},
        Refusal{"YggdrasilTwice", With(Piece(ItemType::Helmet, 150, 5), [](Item& i) { i.isYggdrasil = true; }), 8,
                "이미 이그드라실이 적용됐습니다."},
        Refusal{"YggdrasilOnAGrowthItem",
                With(Piece(ItemType::Helmet, 150, 5), [](Item& i) { i.isBasicGrowth = true; }), 8,
                "성장 아이템에는 불가능합니다."},
        // The level is checked first, then the flags in turn.
        Refusal{"YggdrasilLowAndUsed",
                With(Piece(ItemType::Helmet, 100, 5), [](Item& i) { i.isYggdrasil = i.isBasicGrowth = true; }), 8,
                "120제 미만의 장비입니다."},
        Refusal{"YggdrasilUsedAndGrowing",
                With(Piece(ItemType::Helmet, 150, 5), [](Item& i) { i.isYggdrasil = i.isBasicGrowth = true; }), 8,
                "이미 이그드라실이 적용됐습니다."},
        Refusal{"EarringScrollOnARing", Piece(ItemType::Ring, 150, 5), 9, "귀고리가 아닙니다."},
        Refusal{"WeaponAttackOnGloves", Piece(ItemType::Gloves, 150, 5), 10, "무기 또는 기계 심장이 아닙니다."},
        Refusal{"WeaponAttackOnASubWeapon", Piece(ItemType::SubWeapon, 150, 5), 10,
                "무기 또는 기계 심장이 아닙니다."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// What a choice must offer and promise. The three numbers are chooser positions. The lines are
// compared in order, so a right gain in the wrong place fails too.
struct Preview {
  const char* name;
  Item item;
  int family, option, amount;
  Lines options;  // of the second chooser; empty when it is hidden
  Lines lines;
  friend void PrintTo(const Preview& p, std::ostream* os) { *os << p.name; }
};

class ScrollPreviews : public testing::SpellPanel, public ::testing::WithParamInterface<Preview> {};

TEST_P(ScrollPreviews, OfferTheFamilysScrollsAndShowWhatTheChosenOneAdds) {
  const Preview& p = GetParam();
  Put(p.item);
  Choose(p.family, p.option, p.amount);
  // No pop-up and the family still in place: together they say that the choice was not refused.
  EXPECT_TRUE(popUps.messages.empty());
  EXPECT_EQ(w.spellDropdown1.value(), p.family);
  // An empty list in the row means that the chooser must be hidden; what a hidden chooser holds is
  // not compared.
  EXPECT_EQ(w.spellDropdown2Parent.shown(), !p.options.empty());
  if (!p.options.empty()) {
    EXPECT_EQ(w.spellDropdown2.options(), p.options);
  }
  EXPECT_EQ(Shown(), p.lines);
  EXPECT_TRUE(NoGaps());
}

// INT stands fifth, behind LUK and HP, so option 3 is HP and option 4 is INT. The weapon list
// below keeps the same order of stats, so those positions mean the same there.
const Lines kStatOptions{"힘", "민첩", "운", "체력", "지력", "올스탯"};
// Only the last entry is dropped for grades 3 and 4, so positions 0 to 4 mean the same stat in
// either list.
const Lines kStatOptionsNoAll{"힘", "민첩", "운", "체력", "지력"};
const Lines kWeaponOptions{"공격력(힘)", "공격력(민첩)", "공격력(운)", "공격력(체력)", "마력(지력)"};
const Lines kAttackOptions{"공격력", "마력"};

Item Named(Item item, const char* name) {
  item.name = name;
  return item;
}

// Many rows come in neighbours across a level edge. A grade 3 HP scroll on a weapon gives attack
// +2 alone at level 70, but attack +3 and max HP +50 at 71; on a ring it gives 100 at 115 and 150
// at 116. Line order differs by kind: weapons put attack before the stat, armour the stat before
// max HP, with the fourth-scroll bonus last. That bonus shows with three slots used and is gone
// with four.
INSTANTIATE_TEST_SUITE_P(
    Graded, ScrollPreviews,
    ::testing::Values(
        Preview{"Grade1HPOnAHelmet116", Piece(ItemType::Helmet, 116, 10, G::Warrior), 1, 3, 0, kStatOptions,
                {"최대 HP +670"}},
        // Three upgrades used: this would be the fourth scroll.
        Preview{"Grade1HPOnAWarriorHelmetFourth", Used(Piece(ItemType::Helmet, 116, 10, G::Warrior), 3), 1, 3, 0,
                kStatOptions, {"최대 HP +670", "공격력 +1"}},
        Preview{"Grade1HPOnAnEveryClassHelmetFourth", Used(Piece(ItemType::Helmet, 116, 10, G::NULL_), 3), 1, 3, 0,
                kStatOptions, {"최대 HP +670", "공격력 +1", "마력 +1"}},
        Preview{"Grade1HPOnAMagicianHelmetFourth", Used(Piece(ItemType::Helmet, 116, 10, G::Magician), 3), 1, 3, 0,
                kStatOptions, {"최대 HP +670", "마력 +1"}},
        Preview{"Grade1HPOnAHelmetAfterFourUsed", Used(Piece(ItemType::Helmet, 116, 10, G::NULL_), 4), 1, 3, 0,
                kStatOptions, {"최대 HP +670"}},
        Preview{"Grade1STROnAHelmet115", Piece(ItemType::Helmet, 115, 10), 1, 0, 0, kStatOptions,
                {"STR +7", "최대 HP +110"}},
        // All stats go to the four stats in the order STR, DEX, INT, LUK, then the HP; the bonus follows.
        Preview{"Grade1AllStatsOnShoes70Fourth", Used(Piece(ItemType::Shoes, 70, 7, G::NULL_), 3), 1, 5, 0,
                kStatOptions, {"STR +2", "DEX +2", "INT +2", "LUK +2", "최대 HP +45", "공격력 +1", "마력 +1"}},
        Preview{"Grade1INTOnAShoulder71", Piece(ItemType::Shoulder, 71, 2), 1, 4, 0, kStatOptions,
                {"INT +7", "최대 HP +110"}},
        Preview{"Grade1GlovesAt70", Piece(ItemType::Gloves, 70, 7), 1, 1, 0, kAttackOptions, {"마력 +3"}},
        Preview{"Grade1GlovesAt71", Piece(ItemType::Gloves, 71, 7), 1, 0, 0, kAttackOptions, {"공격력 +4"}},
        Preview{"Grade1INTOnAWeapon111", Piece(ItemType::Weapon, 111, 7), 1, 4, 0, kWeaponOptions,
                {"마력 +9", "INT +4"}},
        Preview{"Grade1HPOnAWeapon70", Piece(ItemType::Weapon, 70, 7), 1, 3, 0, kWeaponOptions,
                {"공격력 +5", "MaxHP +100"}},
        Preview{"Grade3HPOnAWeapon70", Piece(ItemType::Weapon, 70, 7), 3, 3, 0, kWeaponOptions, {"공격력 +2"}},
        Preview{"Grade3HPOnAWeapon71", Piece(ItemType::Weapon, 71, 7), 3, 3, 0, kWeaponOptions,
                {"공격력 +3", "MaxHP +50"}},
        Preview{"Grade3INTOnABlade110", Piece(ItemType::Blade, 110, 7), 3, 4, 0, kWeaponOptions,
                {"마력 +3", "INT +1"}},
        Preview{"Grade4STROnALapis111", Piece(ItemType::Lapis, 111, 7), 4, 0, 0, kWeaponOptions,
                {"공격력 +3", "STR +1"}},
        Preview{"Grade4GlovesAt70", Piece(ItemType::Gloves, 70, 7), 4, 0, 0, kAttackOptions, {"공격력 +0(방어력 작)"}},
        Preview{"Grade4MagicGlovesAt70", Piece(ItemType::Gloves, 70, 7), 4, 1, 0, kAttackOptions,
                {"마력 +0(방어력 작)"}},
        Preview{"Grade4GlovesAt71", Piece(ItemType::Gloves, 71, 7), 4, 0, 0, kAttackOptions, {"공격력 +1"}},
        Preview{"Grade2HeartAt30", Piece(ItemType::Heart, 30, 5), 2, 1, 0, kAttackOptions, {"마력 +3"}},
        Preview{"Grade2HeartAt31", Piece(ItemType::Heart, 31, 5), 2, 0, 0, kAttackOptions, {"공격력 +5"}},
        // Accessories never take the bonus, whatever their upgrades.
        Preview{"Grade2AllStatsOnARing116", Used(Piece(ItemType::Ring, 116, 5, G::NULL_), 3), 2, 5, 0, kStatOptions,
                {"STR +3", "DEX +3", "INT +3", "LUK +3"}},
        Preview{"Grade2HPOnAPendant70", Piece(ItemType::Pendant, 70, 5), 2, 3, 0, kStatOptions, {"최대 HP +150"}},
        Preview{"Grade2LUKOnAFace71", Piece(ItemType::Face, 71, 5), 2, 2, 0, kStatOptions, {"LUK +4"}},
        Preview{"Grade3OnARing115", Piece(ItemType::Ring, 115, 5), 3, 3, 0, kStatOptionsNoAll, {"최대 HP +100"}},
        Preview{"Grade3OnARing116", Piece(ItemType::Ring, 116, 5), 3, 3, 0, kStatOptionsNoAll, {"최대 HP +150"}},
        Preview{"Grade4OnAnEye116", Piece(ItemType::Eye, 116, 5), 4, 3, 0, kStatOptionsNoAll, {"최대 HP +100"}},
        Preview{"Grade3OnACape70", Piece(ItemType::Cape, 70, 7), 3, 1, 0, kStatOptionsNoAll, {"DEX +2", "최대 HP +15"}},
        Preview{"Grade4OnPants116Fourth", Used(Piece(ItemType::Pants, 116, 7, G::Thief), 3), 4, 4, 0,
                kStatOptionsNoAll, {"INT +3", "최대 HP +30", "공격력 +1"}}),
    [](const ::testing::TestParamInfo<Preview>& info) { return std::string(info.param.name); });

// Family 12 goes by the item's name: a pendant without such a name gets the notice that no
// exclusive scroll exists. The three slots matter as well, since this scroll is offered only while
// exactly three are left.
const Item kHontail = Named(Piece(ItemType::Pendant, 120, 3), "혼테일의 목걸이");
const Item kDominator = Named(Piece(ItemType::Pendant, 140, 1), "도미네이터 펜던트");
// The lucky scroll looks at the item itself: under the Genesis name it no longer qualifies, and
// neither does a Lapis of class Zero or a warrior weapon without that class.
const Item kZeroWeapon = With(Named(Piece(ItemType::Weapon, 170, 8, G::Warrior), "라즐리 8형"),
                              [](Item& i) { i.reqClass = CharacterClass::Zero; });

// A row with an empty option list is either a family with a single scroll, such as the earring
// scroll or the reset, or an item the family cannot serve. In the second case the family stays
// chosen and the preview carries the reason. HontailWithTwoLeft is one: Used takes a slot off the
// three, and the notice replaces the gain. For Yggdrasil the amount position adds to 5: 0 gives +5
// and 10 gives +15.
INSTANTIATE_TEST_SUITE_P(
    OtherFamilies, ScrollPreviews,
    ::testing::Values(
        Preview{"AccessoryAttack", Piece(ItemType::Belt, 150, 3), 6, 7, 0,
                {"공 +1", "공 +2", "공 +3", "공 +4", "공 +5", "마력 +1", "마력 +2", "마력 +3", "마력 +4", "마력 +5"},
                {"마력 +3"}},
        Preview{"ArmourAttack", Piece(ItemType::Shield, 150, 3), 7, 2, 0,
                {"공격력 +1", "공격력 +2", "공격력 +3", "마력 +1", "마력 +2", "마력 +3"}, {"공격력 +3"}},
        Preview{"ArmourAttackOnGloves", Piece(ItemType::Gloves, 150, 3), 7, 5, 0,
                {"공격력 +1", "공격력 +2", "공격력 +3", "마력 +1", "마력 +2", "마력 +3"}, {"마력 +3"}},
        Preview{"YggdrasilAt120", Piece(ItemType::Helmet, 120, 3), 8, 0, 10, {"STR", "DEX", "INT", "LUK"}, {"STR +15"}},
        Preview{"YggdrasilLUK", Piece(ItemType::Helmet, 200, 3), 8, 3, 0, {"STR", "DEX", "INT", "LUK"}, {"LUK +5"}},
        // One scroll only: nothing to choose, and the chooser stays hidden.
        Preview{"Earring", Piece(ItemType::Earring, 30, 3), 9, 0, 0, {}, {"마력 +5", "INT +3"}},
        Preview{"WeaponAttackOnAHeart", Piece(ItemType::Heart, 30, 3), 10, 1, 0,
                {"공격력 +9", "공격력 +10", "공격력 +11", "마력 +9", "마력 +10", "마력 +11"}, {"공격력 +10"}},
        Preview{"WeaponAttackMagic", Piece(ItemType::Weapon, 150, 3), 10, 5, 0,
                {"공격력 +9", "공격력 +10", "공격력 +11", "마력 +9", "마력 +10", "마력 +11"}, {"마력 +11"}},
        Preview{"Reset", Piece(ItemType::Shoes, 150, 3), 11, 0, 0, {},
                {"주문서작 초기화\n(성장 스텟은 초기화되지 않습니다.)"}},
        Preview{"HontailWithThreeLeft", kHontail, 12, 0, 0, {},
                {"STR +15", "DEX +15", "INT +15", "LUK +15", "최대 HP +750"}},
        Preview{"ChaosHontailWithThreeLeft", Named(kHontail, "카오스 혼테일의 목걸이"), 12, 0, 0, {},
                {"STR +15", "DEX +15", "INT +15", "LUK +15", "최대 HP +750"}},
        Preview{"HontailWithTwoLeft", Used(kHontail, 1), 12, 0, 0, {}, {"알작은 업그레이드 횟수 3일 때만 가능합니다."}},
        Preview{"Dominator", kDominator, 12, 0, 0, {},
                {"STR +3", "DEX +3", "INT +3", "LUK +3", "최대 HP +40", "최대 MP +40", "공격력 +3", "마력 +3"}},
        Preview{"NoExclusiveScroll", Piece(ItemType::Pendant, 140, 3), 12, 0, 0, {}, {"전용 주문서가 존재하지 않습니다."}},
        Preview{"LuckyPrompt", kZeroWeapon, 13, 0, 0,
                {"세트를 선택하세요", "-루타비스(전사) 럭키 아이템 주문서", "-앱솔랩스 럭키아이템 주문서",
                 "-아케인셰이드 럭키아이템 주문서"},
                {"※ 제로 무기인 라즐리(라피스 X)만 가능합니다. 또한 제네시스 라즐리도 불가합니다."}},
        Preview{"LuckyArcane", kZeroWeapon, 13, 3, 0,
                {"세트를 선택하세요", "-루타비스(전사) 럭키 아이템 주문서", "-앱솔랩스 럭키아이템 주문서",
                 "-아케인셰이드 럭키아이템 주문서"},
                {"제로의 무기를 아케인셰이드 전사세트에 포함시킨다."}},
        Preview{"LuckyOnALapis",
                With(Named(Piece(ItemType::Lapis, 170, 8, G::Warrior), "라피스 8형"),
                     [](Item& i) { i.reqClass = CharacterClass::Zero; }),
                13, 0, 0, {}, {"※ 제로 무기인 라즐리(라피스 X)만 가능합니다. 또한 제네시스 라즐리도 불가합니다."}},
        Preview{"LuckyOnTheGenesisWeapon", Named(kZeroWeapon, "제네시스 라즐리"), 13, 0, 0, {},
                {"※ 제로 무기인 라즐리(라피스 X)만 가능합니다. 또한 제네시스 라즐리도 불가합니다."}},
        Preview{"LuckyOnAnotherClassWeapon", Piece(ItemType::Weapon, 170, 8, G::Warrior), 13, 0, 0, {},
                {"※ 제로 무기인 라즐리(라피스 X)만 가능합니다. 또한 제네시스 라즐리도 불가합니다."}}),
    [](const ::testing::TestParamInfo<Preview>& info) { return std::string(info.param.name); });

using SpellPanel = testing::SpellPanel;

TEST_F(SpellPanel, AnItemWithoutUpgradeSlotsTakesNoFamilyAndSaysSo) {
  // A slot count below 0 can only come from a file; it counts as none, as the label reads it, so that no
  // scroll can use slots the item does not have.
  Item negative = Piece(ItemType::Helmet, 150, 0);
  // The total is below 0 while three slots seem to be left. A check of remainingUpgrade alone
  // would let a scroll on, so the total has to decide.
  negative.totalUpgrade = -2;
  negative.remainingUpgrade = 3;
  for (const Item& item : {Piece(ItemType::Badge, 150, 0), negative}) {
    Put(item);
    EXPECT_EQ(w.upgradeCountText.text(), "주문서 작이 불가능한 장비입니다.");
    // Starts at 1 because 0 is none, and runs through the whole range of families, so even those
    // that use no slot are turned down here.
    for (int f = 1; f < kScrollFamilyCount; ++f) {
      w.spellDropdown1.SetValue(f);
      EXPECT_EQ(w.spellDropdown1.value(), 0) << "family " << f;
      EXPECT_TRUE(Shown().empty()) << "family " << f;
      EXPECT_FALSE(w.spellDropdown2Parent.shown()) << "family " << f;
      EXPECT_FALSE(w.chaosSpellPanel.shown()) << "family " << f;
    }
    // The family is none by now, so the apply has nothing to put on and must leave the slots as
    // they were, including the 3 of the odd item.
    manager.SpellApply();
    EXPECT_EQ(Stored().remainingUpgrade, item.remainingUpgrade);
  }
  // No refusal pop-up, the label already says why; with no scroll chosen nothing is confirmed either.
  EXPECT_TRUE(popUps.messages.empty());
}

TEST_F(SpellPanel, TheSlotLabelCountsTheSlotsLeft) {
  Put(Used(Piece(ItemType::Helmet, 150, 7), 2));
  EXPECT_EQ(w.upgradeCountText.text(), "남은 업그레이드 가능 횟수 : 5");
  // No slots left is not the same as no slots at all: with a total of 7 the label counts down to 0
  // and keeps its wording.
  Put(Used(Piece(ItemType::Helmet, 150, 7), 7));
  EXPECT_EQ(w.upgradeCountText.text(), "남은 업그레이드 가능 횟수 : 0");
}

TEST_F(SpellPanel, GradesThreeAndFourOfferFiveStatsAndGradesOneAndTwoSix) {
  Put(Piece(ItemType::Helmet, 150, 7));
  for (int f = 1; f <= 4; ++f) {
    Choose(f);
    EXPECT_EQ(w.spellDropdown2.options().size(), f <= 2 ? 6u : 5u) << "grade " << f;
  }
}

TEST_F(SpellPanel, ChaosShowsAChooserForEachStatTheItemHas) {
  // STR and DEX from the item, LUK from bonus stats only, attack from the scroll layer: basic + bonus +
  // scroll counts, and a stat at 0 or below shows no chooser.
  Item item = Piece(ItemType::Helmet, 150, 7);
  // The sum decides. Attack is 0 + 2, so its chooser shows although the item has none of its own;
  // LUK shows for its bonus of 4; max MP is 5 - 5 = 0 and stays hidden.
  item.basicATK = 0;
  item.additionalLUK = 4;
  item.spellATK = 2;
  item.basicMaxMP = 5;
  item.spellMaxMP = -5;
  Put(item);
  Choose(5);
  EXPECT_TRUE(w.chaosSpellPanel.shown());
  EXPECT_FALSE(w.spellDropdown2Parent.shown());
  EXPECT_TRUE(Shown().empty());
  std::vector<bool> shown;
  for (const Panel& p : w.chaosSpellDropdownParents) shown.push_back(p.shown());
  // STR, DEX, INT, LUK, max HP, max MP, attack, magic attack.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, false, false, true, false}));
  // Thirteen entries, rises first and then falls, so position 7 is -1 and position 12 is -6.
  EXPECT_EQ(w.chaosSpellDropdowns[0].options(),
            (Lines{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "-1", "-2", "-3", "-4", "-5", "-6"}));
  Choose(1);
  EXPECT_FALSE(w.chaosSpellPanel.shown()) << "another family hides the chaos choosers";
}

TEST_F(SpellPanel, TheYggdrasilAmountRewritesOnlyItsOwnPreview) {
  Put(Piece(ItemType::Helmet, 150, 7));
  Choose(8, 2, 0);
  EXPECT_EQ(w.spellDropdown3.options().size(), 11u);
  EXPECT_EQ(w.spellDropdown3.options().front(), "+5");
  EXPECT_EQ(w.spellDropdown3.options().back(), "+15");
  EXPECT_TRUE(w.spellDropdown3Parent.shown());
  // Only the amount moves: 5 + 4 gives INT +9, and the preview has to follow without the family or
  // the stat being chosen again.
  w.spellDropdown3.SetValue(4);
  EXPECT_EQ(Shown(), Lines{"INT +9"});
  Choose(1, 0);
  EXPECT_FALSE(w.spellDropdown3Parent.shown());
  EXPECT_TRUE(w.spellDropdown3.options().empty());
  // Calls the handler by hand while its chooser is hidden and empty. With family 1 chosen it must
  // leave the lines alone, since the amount has no part in a grade 1 scroll.
  manager.OnDropdown3Changed(w.spellDropdown3);
  EXPECT_EQ(Shown(), (Lines{"STR +10", "최대 HP +170"})) << "another family keeps its preview";
}

TEST_F(SpellPanel, FamilyNoneClearsThePreview) {
  Put(Piece(ItemType::Helmet, 150, 7));
  Choose(1, 5);
  EXPECT_EQ(Shown().size(), 5u);
  w.spellDropdown1.SetValue(0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(w.spellDropdown2Parent.shown());
}

}  // namespace
}  // namespace temset
