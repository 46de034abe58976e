#include "evaluation/combat_power.h"

#include <gtest/gtest.h>

#include <limits>

#include "evaluation/convert_power.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

Item Dagger(int attack) {
  Item w(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, attack, 0, 0, 0, 0, 0, 0, -1);
  w.weaponType = WeaponType::Dagger;
  return w;
}

ItemSettingData Hero(int level, bool reboot) {
  ItemSettingData d("영웅", CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = level;
  d.plusStat.isReboot = reboot;
  CompleteForSave(d);
  return d;
}

const SetOptionPrefabs kNoSetCards{};

std::string Power(const ItemSettingData& d) { return CombatPowerText(d, kNoSetCards); }

TEST(CombatPower, ADaggerAloneAtLevel200) {
  ItemSettingData d = Hero(200, false);
  d.items[7] = Dagger(100);
  EXPECT_EQ(Power(d), "5502");  // STR 1018, DEX 4: S 40.76, A 100, 1.35 x 4076
  d.plusStat.isReboot = true;
  EXPECT_EQ(Power(d), "9244");  // FNL 1.6, A 105

  d.items[7] = Item();
  d.items[9] = Item(ItemType::Helmet, "모자", 150, 40, 40, 0, 0, 0, 2, 0, 0, 0, 0, 0, 11, 10);
  EXPECT_EQ(Power(d), "무기를 장착하시오.");
}

TEST(CombatPower, ClassesThatAreNotMeasured) {
  ItemSettingData d = Hero(200, false);
  d.items[7] = Dagger(100);
  d.charaacterClass = CharacterClass::Xenon;
  EXPECT_EQ(Power(d), "제논 전투력 측정 불가");
  d.charaacterClass = CharacterClass::DemonAvenger;
  EXPECT_EQ(Power(d), "데몬어벤져 전투력 측정 불가");

  testing::LogCapture log;
  d.charaacterClassGroup = CharacterClassGroup::Hybrid;
  d.charaacterClass = CharacterClass::NULL_;
  EXPECT_EQ(Power(d), "0");
  ASSERT_EQ(log.error.size(), 2u);  // from the main stat and from the final stat
  EXPECT_EQ(log.error[0], "전투력 가져올 수 없는 직업!!!! : 제논(도적/해적), NULL");
}

TEST(CombatPower, ATwoHandedSwordEntersAsTheDaggerOfItsTier) {
  ItemSettingData d = Hero(200, false);
  Item sword(ItemType::Weapon, "아케인셰이드 투핸드소드", 200, 100, 100, 0, 0, 0, 295, 0, 30, 20, 0, 0, 9, 10);
  sword.weaponType = WeaponType::TwohandedSword;
  sword.additionalATK = 108;  // grade 5 of this sword
  d.items[7] = sword;
  // STR 4 + 100 + 1014 = 1118, DEX 104: S = (4 x 1118 + 104) / 100 = 45.76. The sword's grades are 54, 78,
  // 108, 142, 182 and the level-200 dagger's 50, 73, 101, 133, 170: A = 276 + 101 = 377. DMG 130 (boss 30).
  // trunc(1.35 x (45.76 x 377 x 1.3)) = trunc(30276.42) = 30276.
  EXPECT_EQ(Power(d), "3만276");

  d.items[7].additionalATK = 107;  // no grade of the sword: the bonus enters as 0
  // A = 276: trunc(1.35 x (45.76 x 276 x 1.3)) = trunc(22165.23) = 22165.
  EXPECT_EQ(Power(d), "2만2165");
}

TEST(CombatPower, GenesisWeaponsMultiplyBeforeTheReboot) {
  ItemSettingData d = Hero(260, true);
  Item genesis(ItemType::Weapon, "제네시스 투핸드소드", 200, 150, 150, 0, 0, 0, 340, 0, 30, 20, 0, 0, 0, -1);
  genesis.weaponType = WeaponType::TwohandedSword;
  genesis.isGenesis = true;
  d.items[7] = genesis;
  // STR 4 + 150 + 1314 = 1468, DEX 154: S = (4 x 1468 + 154) / 100 = 60.26. A = 318 (the genesis dagger, no
  // stars) + 5 = 323; boss 30: DMG 130. FNL 1.1 x 1.65 = 1.815.
  // trunc(1.815 x (1.35 x (60.26 x 323 x 1.3))) = trunc(61999.10) = 61999.
  EXPECT_EQ(Power(d), "6만1999");
}

TEST(CombatPower, LinesOfALongswordCountTwiceAndTheHeavySwordNotAtAll) {
  ItemSettingData d("제로", CharacterClassGroup::Warrior, CharacterClass::Zero);
  d.plusStat.Level = 200;
  CompleteForSave(d);
  Item longsword = Dagger(100);
  longsword.weaponType = WeaponType::Longsword;
  longsword.reqLev = 150;
  longsword.upPotential[0] = Potential("STR : +10");
  Item heavy(ItemType::Lapis, "라피스", 150, 500, 500, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, -1);
  heavy.weaponType = WeaponType::HeavySword;
  heavy.upPotential[0] = Potential("공격력 : +50%");
  d.items[7] = longsword;
  d.items[22] = heavy;
  // The longsword enters as the 150-level dagger: A = 160, DMG 100 (the dagger's boss damage stays out).
  // STR 4 + 1014 + 10 + 10 = 1038, DEX 4: S = (4 x 1038 + 4) / 100 = 41.56.
  // trunc(1.35 x (41.56 x 160)) = trunc(8976.96) = 8976.
  EXPECT_EQ(Power(d), "8976");
}

TEST(CombatPower, LineKinds) {
  ItemSettingData d = Hero(260, false);
  d.items[7] = Dagger(100);
  const std::string plain = Power(d);
  d.items[9] = Item(ItemType::Helmet, "모자", 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 10);
  d.items[9].upPotential = {Potential("캐릭터 기준 9레벨 당 STR : +2"), Potential("올스탯 : +6%"), Potential()};
  d.items[9].downPotential = {Potential("데미지 : +9%"), Potential("보스 몬스터 공격 시 데미지 : +30%"), Potential()};
  // STR 4 + 1314 + 2 x (260 div 9 = 28) = 1374 at 106 %: trunc(1456.44) = 1456; DEX 4 at 106 %: trunc(4.24)
  // = 4. S = (4 x 1456 + 4) / 100 = 58.28; A = 100; DMG 100 + 9 + 30 = 139.
  // trunc(1.35 x (58.28 x 100 x 1.39)) = trunc(10936.24) = 10936.
  EXPECT_EQ(Power(d), "1만936");
  EXPECT_NE(Power(d), plain);
}

TEST(CombatPower, StarForceAllStatsDamageAndBossDamageDoNotCount) {
  ItemSettingData d = Hero(200, false);
  d.items[7] = Dagger(100);
  d.items[7].starforceAllStats = 50;
  d.items[7].starforceDamage = 50;
  d.items[7].starforceBossATK = 50;
  EXPECT_EQ(Power(d), "5502");
}

TEST(CombatPower, FiguresOutsideTheRangeAreReportedNotWrapped) {
  testing::LogCapture log;
  ItemSettingData d = Hero(200, false);
  d.items[7] = Dagger(100);
  d.plusStat.stats[0] = std::numeric_limits<int>::max();  // STR beyond 32 bits
  EXPECT_EQ(Power(d), "전투력 초과 오류! (추가 스탯 확인)");
  d.plusStat.stats[0] = 30'000'000;  // STR x 100 % beyond 32 bits
  EXPECT_EQ(Power(d), "전투력 초과 오류! (추가 스탯 확인)");
  d.plusStat.stats[0] = 0;
  d.plusStat.stats[11] = 2'000'000'000;  // ATK x ATK_p beyond 32 bits
  EXPECT_EQ(Power(d), "전투력 초과 오류! (추가 스탯 확인)");
  d.plusStat.stats[11] = 0;
  d.plusStat.stats[13] = -500;
  EXPECT_EQ(Power(d), "전투력 음수 오류!(추가 스탯 확인)");
  d.plusStat.stats[13] = 0;
  d.plusStat.Level = std::numeric_limits<int>::min();
  EXPECT_EQ(Power(d), "전투력 초과 오류! (추가 스탯 확인)");
}

TEST(ConvertPower, KoreanUnits) {
  const std::vector<std::pair<std::int64_t, std::string>> cases{
      {5502, "5502"},        {123456789, "1억2345만6789"}, {100000005, "1억5"}, {500000, "50만"},
      {12000000000000, "12조"}, {0, "0"},                 {-1, "전투력 음수 오류!(추가 스탯 확인)"},
      {std::numeric_limits<std::int64_t>::max(), "922경3372조368억5477만5807"}};
  for (const auto& [power, text] : cases) EXPECT_EQ(convertPower(power), text) << power;
}

}  // namespace
}  // namespace temset
