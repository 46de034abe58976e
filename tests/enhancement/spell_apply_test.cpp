/*
 * Puts scrolls on items through the panel and checks what they add, in memory and in the saved
 * file. The tests go Put, Choose, SpellApply: open a setting with the item, set the choosers, then
 * edit and save. LayerOf cuts an item down to its scroll stats and slots left, so one comparison
 * also catches a stat that should not have moved. The closing sweep has no table of gains: it
 * reads the preview text with Parse and compares it with the change that Delta finds in the item.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "enhancement/spell_panel_fixture.h"
#include "model/enum_names.h"

namespace temset {
namespace {

using testing::Lines;
using testing::Piece;
using testing::Used;
using G = CharacterClassGroup;
using SpellPanel = testing::SpellPanel;

// The scroll layer and the counters a scroll writes.
struct Layer {
  // The tests fill this by position, so the order is fixed: {10, 0, 0, 0, 170, 0, 0, 0, 9} reads
  // STR 10, max HP 170 and nine slots left. All are ints, so two swapped fields would still
  // compile.
  int STR, DEX, INT, LUK, MaxHP, MaxMP, ATK, MAG, left;
  friend bool operator==(const Layer&, const Layer&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Layer& l) {
    return os << "STR " << l.STR << " DEX " << l.DEX << " INT " << l.INT << " LUK " << l.LUK << " HP " << l.MaxHP
              << " MP " << l.MaxMP << " ATK " << l.ATK << " MAG " << l.MAG << " left " << l.left;
  }
};
Layer LayerOf(const Item& i) {
  return {i.spellSTR, i.spellDEX, i.spellINT, i.spellLUK, i.spellMaxHP, i.spellMaxMP, i.spellATK, i.spellMAG,
          i.remainingUpgrade};
}

// family, option and amount are positions in the three choosers, not stat values: YggdrasilLUK15
// passes amount 10 and gains 15.
struct Application {
  const char* name;
  Item item;
  int family, option, amount;
  Layer after;
  friend void PrintTo(const Application& a, std::ostream* os) { *os << a.name; }
};

class ScrollApplications : public SpellPanel, public ::testing::WithParamInterface<Application> {};

TEST_P(ScrollApplications, AddTheGainUseASlotSaveAndConfirm) {
  const Application& a = GetParam();
  Put(a.item);
  Choose(a.family, a.option, a.amount);
  manager.SpellApply();
  EXPECT_EQ(LayerOf(Cur()), a.after);
  EXPECT_EQ(LayerOf(Stored()), a.after) << "saved";
  EXPECT_EQ(popUps.messages, Lines{"주문서가 적용되었습니다."});
  EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "ShowCombatPower"), 1);
  EXPECT_EQ(info.redraws, 1);
  EXPECT_EQ(w.upgradeCountText.text(), "남은 업그레이드 가능 횟수 : " + std::to_string(a.after.left));
}

// The stat choosers run STR, DEX, LUK, HP, INT, all stats, which is not Layer's order: option 4 is
// INT, third in the layer. Used takes slots off before the scroll goes on, so a ten-slot helmet
// with 3 used ends at 6. The row with 4 used shows that the bonus belongs to the fourth scroll and
// does not come again with the fifth.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollApplications,
    ::testing::Values(
        // Grade 1 "힘", level 200: STR 10, HP 170.
        Application{"Grade1STROnAHelmet", Piece(ItemType::Helmet, 200, 10, G::Warrior), 1, 0, 0,
                    {10, 0, 0, 0, 170, 0, 0, 0, 9}},
        // 7 of 10 left: three used, so this is the fourth and the bonus comes by class group.
        Application{"Grade1FourthOnAWarriorHelmet", Used(Piece(ItemType::Helmet, 200, 10, G::Warrior), 3), 1, 0, 0,
                    {10, 0, 0, 0, 170, 0, 1, 0, 6}},
        Application{"Grade1FourthOnAnEveryClassHelmet", Used(Piece(ItemType::Helmet, 200, 10, G::NULL_), 3), 1, 0, 0,
                    {10, 0, 0, 0, 170, 0, 1, 1, 6}},
        Application{"Grade1FourthOnAMagicianHelmet", Used(Piece(ItemType::Helmet, 200, 10, G::Magician), 3), 1, 0, 0,
                    {10, 0, 0, 0, 170, 0, 0, 1, 6}},
        Application{"Grade1FifthOnAWarriorHelmet", Used(Piece(ItemType::Helmet, 200, 10, G::Warrior), 4), 1, 0, 0,
                    {10, 0, 0, 0, 170, 0, 0, 0, 5}},
        Application{"Grade1INTOnAWeapon111", Piece(ItemType::Weapon, 111, 7), 1, 4, 0, {0, 0, 4, 0, 0, 0, 0, 9, 6}},
        // Weapons, gloves and accessories never take the bonus.
        Application{"Grade2FourthOnAWeapon", Used(Piece(ItemType::Weapon, 150, 7), 3), 2, 3, 0,
                    {0, 0, 0, 0, 150, 0, 7, 0, 3}},
        Application{"Grade2AllStatsOnARing116", Used(Piece(ItemType::Ring, 116, 5), 3), 2, 5, 0,
                    {3, 3, 3, 3, 0, 0, 0, 0, 1}},
        Application{"Grade2AllStatsOnABelt70", Piece(ItemType::Belt, 70, 3), 2, 5, 0, {1, 1, 1, 1, 0, 0, 0, 0, 2}},
        Application{"Grade3OnAHeart31", Used(Piece(ItemType::Heart, 31, 5), 3), 3, 1, 0, {0, 0, 0, 0, 0, 0, 0, 3, 1}},
        // The slot is used though nothing is added.
        Application{"Grade4OnGloves70", Used(Piece(ItemType::Gloves, 70, 7), 3), 4, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 3}},
        Application{"Grade1AllStatsOnAShoulder116", Piece(ItemType::Shoulder, 116, 2), 1, 5, 0,
                    {4, 4, 4, 4, 170, 0, 0, 0, 1}},
        Application{"Grade3HPOnACape", Piece(ItemType::Cape, 100, 7), 3, 3, 0, {0, 0, 0, 0, 190, 0, 0, 0, 6}},
        Application{"AccessoryAttackMagic", Piece(ItemType::Eye, 100, 3), 6, 9, 0, {0, 0, 0, 0, 0, 0, 0, 5, 2}},
        Application{"ArmourAttack", Used(Piece(ItemType::Shoes, 100, 7, G::NULL_), 3), 7, 1, 0,
                    {0, 0, 0, 0, 0, 0, 2, 0, 3}},
        Application{"YggdrasilLUK15", Piece(ItemType::Helmet, 150, 7), 8, 3, 10, {0, 0, 0, 15, 0, 0, 0, 0, 6}},
        Application{"Earring", Piece(ItemType::Earring, 100, 5), 9, 0, 0, {0, 0, 3, 0, 0, 0, 0, 5, 4}},
        Application{"WeaponAttack10", Piece(ItemType::Weapon, 150, 7), 10, 1, 0, {0, 0, 0, 0, 0, 0, 10, 0, 6}},
        Application{"WeaponMagic11", Piece(ItemType::Blade, 150, 7), 10, 5, 0, {0, 0, 0, 0, 0, 0, 0, 11, 6}}),
    [](const ::testing::TestParamInfo<Application>& info) { return std::string(info.param.name); });

TEST_F(SpellPanel, WithNoScrollChosenNothingIsSavedOrConfirmed) {
  Put(Piece(ItemType::Helmet, 150, 7));
  const std::string file = File();
  Choose(0, 0, 0);
  manager.SpellApply();
  EXPECT_EQ(File(), file);
  EXPECT_TRUE(popUps.messages.empty()) << "nothing was applied";
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(SpellPanel, AHelmetTakesFourScrollsTheFourthWithItsBonusShownFirst) {
  Put(Piece(ItemType::Helmet, 150, 7, G::Warrior));
  Choose(2, 0);
  // The preview speaks of the scroll about to be used, so it is read before each apply. The scroll
  // is chosen once, above; SpellApply itself has to refresh the lines when the third one goes on
  // and again after the fourth.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Shown(), (Lines{"STR +7", "최대 HP +120"})) << "scroll " << n;
    manager.SpellApply();
  }
  EXPECT_EQ(Shown(), (Lines{"STR +7", "최대 HP +120", "공격력 +1"})) << "the fourth says it gives the bonus";
  manager.SpellApply();
  EXPECT_EQ(Shown(), (Lines{"STR +7", "최대 HP +120"}));
  // 4 x (7, 120) and the one bonus attack.
  EXPECT_EQ(LayerOf(Stored()), (Layer{28, 0, 0, 0, 480, 0, 1, 0, 3}));
  EXPECT_EQ(Cur().GetCompletedUpgrade(), 4);
  EXPECT_EQ(popUps.messages.size(), 4u);
  EXPECT_EQ(w.spellDropdown1.value(), 2) << "the same scroll stays chosen";
}

TEST_F(SpellPanel, NoSlotLeftWritesSavesAndShowsNothing) {
  // Families 11 and 13 are not in the list: the reset gives slots back and the lucky scroll works
  // without any, as their own tests show.
  for (int f : {0, 1, 2, 3, 4, 5, 6, 9, 12}) {
    Item item = Used(Piece(ItemType::Earring, 150, 4), 4);
    item.name = "도미네이터 펜던트";
    Put(item);
    Choose(f);
    const std::string file = File();
    // Choose may already have raised a refusal, as grade 1 does on an earring. Only pop-ups from
    // SpellApply count here.
    popUps.messages.clear();
    manager.SpellApply();
    EXPECT_EQ(File(), file) << "family " << f;
    EXPECT_TRUE(popUps.messages.empty()) << "family " << f;
    EXPECT_EQ(LayerOf(Cur()), (Layer{0, 0, 0, 0, 0, 0, 0, 0, 0})) << "family " << f;
  }
}

TEST_F(SpellPanel, ChaosChangesTheStatsTheItemHasAndNeverTakesBasicPlusScrollBelowZero) {
  // Basic STR 10, DEX 10, LUK 3, max HP 50, nothing else.
  Item item(ItemType::Ring, "시험 반지", 100, 10, 10, 0, 3, 50, 0, 0, 0, 0, 0, 0, 5, 0);
  Put(item);
  Choose(5);
  // Positions 0 to 6 mean +0 to +6 and 7 to 12 mean -1 to -6, hence the 6 minus position below.
  // Max HP moves by ten times that: position 11 is -5, so -50. LUK 3 with -4 would give -1, so the
  // layer stops at -3 and the sum at 0.
  auto& c = w.chaosSpellDropdowns;
  c[0].SetValue(0);   // STR +0
  c[1].SetValue(1);   // DEX +1
  c[2].SetValue(3);   // INT +3: the ring has none, nothing happens
  c[3].SetValue(10);  // LUK 6 - 10 = -4, floored to -3
  c[4].SetValue(11);  // max HP 60 - 110 = -50: basic + scroll is exactly 0, so it stays
  c[6].SetValue(6);   // attack: none of its own
  manager.SpellApply();
  EXPECT_EQ(LayerOf(Stored()), (Layer{0, 1, 0, -3, -50, 0, 0, 0, 4}));
  EXPECT_EQ(popUps.messages, Lines{"주문서가 적용되었습니다."});
  // The choosers are shown anew for the stats left: LUK and max HP are gone.
  std::vector<bool> shown;
  for (const Panel& p : w.chaosSpellDropdownParents) shown.push_back(p.shown());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false, false, false}));
  EXPECT_TRUE(w.chaosSpellPanel.shown());
  EXPECT_EQ(c[1].value(), 1) << "the choices stay for the next chaos scroll";

  // Nothing is chosen again. DEX gains another 1 from the choice that was kept, and a slot goes,
  // while LUK and max HP now sum to 0 and no longer take part.
  manager.SpellApply();
  EXPECT_EQ(LayerOf(Stored()), (Layer{0, 2, 0, -3, -50, 0, 0, 0, 3})) << "stats at 0 are left alone";
}

TEST_F(SpellPanel, YggdrasilOnceThenTheFamilyIsRefused) {
  Put(Piece(ItemType::Helmet, 150, 7));
  Choose(8, 3, 10);
  manager.SpellApply();
  EXPECT_EQ(Stored().spellLUK, 15);
  EXPECT_TRUE(Stored().isYggdrasil);
  EXPECT_EQ(Stored().remainingUpgrade, 6);
  EXPECT_EQ(w.spellDropdown1.value(), 0) << "the family goes back to none";
  EXPECT_TRUE(Shown().empty());
  Choose(8);
  EXPECT_EQ(popUps.messages, (Lines{"주문서가 적용되었습니다.", "이미 이그드라실이 적용됐습니다."}));
}

TEST_F(SpellPanel, TheExclusiveScrollsFollowTheirSlotRules) {
  Item hontail = Piece(ItemType::Pendant, 120, 3);
  hontail.name = "혼테일의 목걸이";
  Put(hontail);
  Choose(12);
  manager.SpellApply();
  EXPECT_EQ(LayerOf(Stored()), (Layer{15, 15, 15, 15, 750, 0, 0, 0, 2}));
  EXPECT_EQ(Shown(), Lines{"알작은 업그레이드 횟수 3일 때만 가능합니다."});
  const std::string file = File();
  manager.SpellApply();
  EXPECT_EQ(File(), file) << "only with three slots left";
  EXPECT_EQ(popUps.messages.size(), 1u);

  // This one has a single slot and needs no count of three. Once the slot is spent the preview
  // stays, yet the next apply must not write.
  Item dominator = Piece(ItemType::Pendant, 140, 1);
  dominator.name = "도미네이터 펜던트";
  Put(dominator);
  Choose(12);
  manager.SpellApply();
  EXPECT_EQ(LayerOf(Stored()), (Layer{3, 3, 3, 3, 40, 40, 3, 3, 0}));
  EXPECT_EQ(Shown().size(), 8u) << "the preview stays whatever the slots";
  const std::string spent = File();
  manager.SpellApply();
  EXPECT_EQ(File(), spent);

  Put(Piece(ItemType::Pendant, 140, 3));
  Choose(12);
  const std::string plain = File();
  popUps.messages.clear();
  manager.SpellApply();
  EXPECT_EQ(File(), plain) << "no exclusive scroll for this name";
  EXPECT_TRUE(popUps.messages.empty());
}

TEST_F(SpellPanel, TheResetKeepsTheGrowthShareAndGivesTheSlotsBack) {
  Item item = Used(Piece(ItemType::Helmet, 150, 7), 5);
  // The growth share sits inside the scroll stat: of INT 20, 4 came from growth, so the reset
  // takes 16 and leaves 4. For STR both are 2 and nothing is taken. The slots return to the total
  // of 7 from the 2 that Used left.
  item.growthINT = 4;
  item.spellINT = 20;
  item.growthSTR = 2;
  item.spellSTR = 2;
  item.spellMaxHP = 300;
  item.spellATK = item.spellMAG = item.spellMaxMP = 3;
  item.spellBossATK = item.spellIgnoreDF = item.spellAllStats = item.spellDamage = 1;
  item.isYggdrasil = true;
  Put(item);
  Choose(11);
  manager.SpellApply();
  const Item after = Stored();
  EXPECT_EQ(LayerOf(after), (Layer{2, 0, 4, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(after.spellBossATK + after.spellIgnoreDF + after.spellAllStats + after.spellDamage, 0);
  EXPECT_FALSE(after.isYggdrasil);
  EXPECT_EQ(after.growthINT, 4);
  EXPECT_EQ(after.totalUpgrade, 7);
  EXPECT_EQ(popUps.messages, Lines{"주문서가 적용되었습니다."});
}

TEST_F(SpellPanel, TheLuckyScrollOnlyChangesTheSet) {
  Item zero = Piece(ItemType::Weapon, 170, 8, G::Warrior);
  zero.name = "라즐리 8형";
  zero.reqClass = CharacterClass::Zero;
  Put(Used(zero, 8));  // no slot left: the lucky scroll needs none
  // The set follows the chooser's position: 2 is Absolute, 1 is Rootabis, and 0 is the prompt,
  // which must not save. The scroll neither needs a slot nor takes one.
  Choose(13, 2);
  manager.SpellApply();
  EXPECT_EQ(Stored().setName, SetName::Absolute_Warrior);
  EXPECT_EQ(Stored().remainingUpgrade, 0);
  Choose(13, 1);
  manager.SpellApply();
  EXPECT_EQ(Stored().setName, SetName::Rootabis_Warrior) << "as often as the player likes";
  Choose(13, 0);
  const std::string file = File();
  popUps.messages.clear();
  manager.SpellApply();
  EXPECT_EQ(File(), file) << "the prompt is no set";
  EXPECT_TRUE(popUps.messages.empty());
}

TEST_F(SpellPanel, AFailedSaveChangesNothing) {
  Put(Piece(ItemType::Helmet, 150, 7));
  Choose(1, 0);
  // Keeps the same item but points the setting at a file in a folder that was not made, so the
  // write fails.
  logic.SetItems(logic.GetItemSettingData(), files::Join(temp.path() + "/missing", "주문서.json"));
  manager.SpellApply();
  EXPECT_EQ(LayerOf(Cur()), (Layer{0, 0, 0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(popUps.messages, Lines{"템셋팅을 저장하지 못했습니다!"});
  EXPECT_EQ(w.upgradeCountText.text(), "남은 업그레이드 가능 횟수 : 7");
  // TearDown fails the test on error lines still in the log, so what this failed save may leave
  // there is taken out.
  log.error.clear();
}

// Reads a preview back as a gain: "STR +3", "MaxHP +50", "공격력 +0(방어력 작)".
std::map<std::string, int> Parse(const Lines& lines) {
  // Max HP has two spellings in the previews, "최대 HP" and, on weapons, "MaxHP"; both feed the key
  // HP.
  static const std::map<std::string, std::string> names{
      {"STR", "STR"},         {"DEX", "DEX"},         {"INT", "INT"},  {"LUK", "LUK"}, {"최대 HP", "HP"},
      {"MaxHP", "HP"},        {"최대 MP", "MP"},      {"공격력", "ATK"}, {"마력", "MAG"}};
  std::map<std::string, int> gain;
  for (std::string line : lines) {
    // "공격력 +0(방어력 작)" loses its note and goes on as "공격력 +0".
    if (const auto suffix = line.find('('); suffix != std::string::npos) line.erase(suffix);
    // Splits at the space and plus: in "STR +10" the position is 3, so the name is the first three
    // characters and the number starts at 5.
    const auto plus = line.find(" +");
    EXPECT_NE(plus, std::string::npos) << line;
    if (plus == std::string::npos) continue;
    const auto name = names.find(line.substr(0, plus));
    EXPECT_NE(name, names.end()) << line;
    if (name != names.end()) gain[name->second] += std::stoi(line.substr(plus + 2));
  }
  // Delta lists only what changed, so a +0 line has to go, or grade 4 on gloves at level 70 would
  // not match.
  std::erase_if(gain, [](const auto& entry) { return entry.second == 0; });
  return gain;
}

std::map<std::string, int> Delta(const Item& before, const Item& after) {
  std::map<std::string, int> d;
  const auto put = [&d](const char* k, int v) {
    if (v != 0) d[k] = v;
  };
  put("STR", after.spellSTR - before.spellSTR);
  put("DEX", after.spellDEX - before.spellDEX);
  put("INT", after.spellINT - before.spellINT);
  put("LUK", after.spellLUK - before.spellLUK);
  put("HP", after.spellMaxHP - before.spellMaxHP);
  put("MP", after.spellMaxMP - before.spellMaxMP);
  put("ATK", after.spellATK - before.spellATK);
  put("MAG", after.spellMAG - before.spellMAG);
  return d;
}

// Every scroll with a fixed gain, on every class at both sides of every band edge, fourth or not: what
// the preview says is exactly what the apply adds, and one slot goes.
TEST_F(SpellPanel, EveryPreviewSaysExactlyWhatItsScrollAdds) {
  const ItemType kinds[] = {ItemType::Weapon, ItemType::Gloves, ItemType::Heart,
                            ItemType::Ring,   ItemType::Earring, ItemType::Helmet};
  // Pairs on both sides of the edges where gains change, such as 30 and 31 for hearts, 70 and 71
  // for weapons, 115 and 116 for helmets and rings.
  const int levels[] = {30, 31, 70, 71, 110, 111, 115, 116, 120};
  int checked = 0;
  for (ItemType kind : kinds)
    for (int level : levels)
      // Only armour takes the fourth-scroll bonus.
      for (int used : kind == ItemType::Helmet ? std::vector<int>{0, 3} : std::vector<int>{0}) {
        // The NULL_ group gets both bonus lines, attack and magic attack, so a helmet with three
        // used checks the two at once.
        const Item item = Used(Piece(kind, level, 10, G::NULL_), used);
        Put(item);
        for (int f : {1, 2, 3, 4, 6, 7, 8, 9, 10}) {
          Cur() = item;
          Choose(f);
          if (w.spellDropdown1.value() != f) continue;  // refused
          // The earring scroll has no second chooser and so no options; the minimum of 1 still
          // gives it a turn.
          const int options = std::max<int>(1, static_cast<int>(w.spellDropdown2.options().size()));
          for (int o = 0; o < options; ++o) {
            // This also clears the Yggdrasil mark, without which the next option of family 8 would
            // be refused.
            Cur() = item;  // the scroll goes on the same item each time
            // The third value is the Yggdrasil amount, so for that family o serves twice: STR +5,
            // DEX +6, INT +7, LUK +8.
            Choose(f, o, o);
            const Lines preview = Shown();
            manager.SpellApply();
            EXPECT_EQ(Parse(preview), Delta(item, Cur()))
                << ItemTypeName(kind) << " level " << level << " used " << used << " family " << f << " option " << o;
            EXPECT_EQ(Cur().remainingUpgrade, item.remainingUpgrade - 1);
            ++checked;
          }
        }
        popUps.messages.clear();
      }
  // Refused families are skipped without a word, so this count guards against a sweep that tests
  // almost nothing.
  EXPECT_GT(checked, 400) << "every band of every class";
}

}  // namespace
}  // namespace temset
