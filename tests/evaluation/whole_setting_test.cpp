#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalogue/item_dictionary.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/set_counts.h"
#include "platform/resources.h"
#include "support/catalogue_item.h"

namespace temset {
namespace {

// Whole settings of catalogue items through the same objects the screen uses; the figures are worked
// out by hand in the comments.
const ItemDictionary& Catalogue() {
  static const ItemDictionary catalogue;
  return catalogue;
}

const auto Take = &testing::CatalogueItem;

struct WholeSetting : ::testing::Test {
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  ItemSettingLogic logic{resources};

  std::string Power(ItemSettingData d) {
    logic.SetItems(std::move(d), "");
    return logic.GetCombatPower();
  }
};

ItemSettingData HeroWithBossAccessories() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d("보스셋", CharacterClassGroup::Warrior, CharacterClass::Hero);
  d.plusStat.Level = 250;
  d.items[0] = Take(c.ringList, "실버블라썸 링");              // STR, DEX 5; ATK 2
  d.items[5] = Take(c.pendantList, "혼테일의 목걸이");         // STR, DEX 5; ATK 1
  d.items[6] = Take(c.pendantList, "매커네이터 펜던트");       // STR, DEX 10; ATK 1
  Item sword = Take(c.weaponList, "아케인셰이드 투핸드소드");  // STR, DEX 100; ATK 295; boss 30
  sword.additionalATK = 108;                                   // grade 5 of this sword
  sword.upPotential = {Potential("공격력 : +9%"), Potential("STR : +9%"), Potential("데미지 : +6%")};
  d.items[7] = sword;
  CompleteForSave(d);
  return d;
}

TEST_F(WholeSetting, BossAccessoriesAndAnArcaneSword) {
  // Three boss-accessory pieces reach the 3-piece tier: STR, DEX +10, ATK +5.
  // STR 4 + 5 + 5 + 10 + 100 + 10 + 1264 = 1398 at 109 %; DEX 4 + 120 + 10 = 134.
  // S = (4 x trunc(1523.82) + 134) / 100 = 62.26.
  // ATK 4 (accessories) + 276 + 101 (the level-200 dagger and its grade 5) + 5 = 386 at 109 %: A = 420.
  // DMG 100 + 30 + 6 = 136. Power trunc(1.35 x (62.26 x 420 x 1.36)) = 48009.
  EXPECT_EQ(Power(HeroWithBossAccessories()), "4만8009");
  const auto sets = CountSets(HeroWithBossAccessories(), logic.setOptionPrefabs);
  ASSERT_EQ(sets.size(), 2u);  // boss accessories, then the arcane set of the sword
  EXPECT_EQ(sets[0].Count(), 3);
  EXPECT_EQ(sets[1].Count(), 1);
}

TEST_F(WholeSetting, TheSameOnAReboot) {
  // FNL 1.65 at level 250 and ATK 391: A = trunc(391 x 109 / 100) = 426.
  // trunc(1.65 x 1.35 x (62.26 x 426 x 1.36)) = 80348.
  ItemSettingData d = HeroWithBossAccessories();
  d.plusStat.isReboot = true;
  EXPECT_EQ(Power(d), "8만348");
}

TEST_F(WholeSetting, TwoPiecesOfASetReachNoTierOfThree) {
  // Without the third accessory the set gives nothing: STR 1378, DEX 114, ATK 380.
  // S = (4 x trunc(1502.02) + 114) / 100 = 61.22; A = trunc(380 x 109 / 100) = 414.
  // trunc(1.35 x (61.22 x 414 x 1.36)) = trunc(46533.57) = 46533.
  ItemSettingData d = HeroWithBossAccessories();
  d.items[6] = Item();
  CompleteForSave(d);
  EXPECT_EQ(Power(d), "4만6533");
}

// The same extra stats in every setting below (places as in PlusStat::stats), each place its own value. What
// each place weighs in the figures:
//   0 STR, 1 STR after %: secondary of the Bowmaster (at 106 %), the Captain (109 %) and, with DEX, the
//     Shadower (106 %); 2 DEX, 3 DEX after %: main of the Bowmaster (121 %) and the Captain (127 %), the
//     Shadower's other secondary (112 %); 4 INT, 5 INT after %: the Bishop's main (145 %); 6 LUK, 7 LUK after %:
//     the Bishop's secondary (112 %) and the Shadower's main (136 %); 11 ATK in the three attack figures, 12 MAG in
//     the Bishop's; 13 and 14 both add to the damage percentage.
// A main stat counts four times and a flat stat through its percentage, so every place has a weight of its own
// in some setting, and with distinct values a swap of any two places moves a figure. Only swaps among 8, 9 and
// 10 (max HP, which no figure reads) and between 13 and 14 (one sum) cannot show.
constexpr std::array<int, 15> kExtraStats{37, 211, 53, 149, 71, 263, 89, 127, 3100, 1900, 23, 17, 29, 11, 6};

ItemSettingData Setting(CharacterClassGroup group, CharacterClass cls, int level, bool reboot) {
  ItemSettingData d("전체", group, cls);
  d.plusStat.Level = level;
  d.plusStat.isReboot = reboot;
  d.plusStat.stats = kExtraStats;
  d.plusStat.criDamage = 7.5f;
  return d;
}

// A Bishop at level 275 (main INT, secondary LUK, magic attack), four pieces of the arcane magician set and a
// star-forced staff with a soul.
ItemSettingData Bishop() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d = Setting(CharacterClassGroup::Magician, CharacterClass::Bishop, 275, false);
  Item ring = Take(c.ringList, "어드벤쳐 딥다크 크리티컬링");  // all stats 20; ATK, MAG 20; critical damage 5
  ring.upPotential = {Potential("INT : +9%"), Potential("LUK : +6%"), Potential("마력 : +3")};
  d.items[0] = ring;
  Item staff = Take(c.weaponList, "아케인셰이드 스태프");  // level 200; INT, LUK 100; ATK 204; MAG 347; boss 30
  staff.additionalINT = 55;                                // (200 div 20 + 1) x grade 5
  staff.additionalMAG = 126;                               // grade 5 of this staff: ceil(6 x 3.47 x 5 x 1.21)
  // 17 stars as the detail panel stores them on a level-200 magician weapon: INT, LUK 70; ATK 26 + growth 80
  // from 204; MAG 26 + growth 129 from 347; max HP and MP 255.
  staff.starforce = 17;
  staff._starforceINT = 70;
  staff._starforceLUK = 70;
  staff._starforceATK = 106;
  staff._starforceMAG = 155;
  staff._starforceMaxHP = 255;
  staff.starforceMaxMP = 255;
  staff.upPotential = {Potential("마력 : +12%"), Potential("마력 : +9%"),
                       Potential("보스 몬스터 공격 시 데미지 : +30%")};
  staff.downPotential = {Potential("마력 : +6%"), Potential("INT : +12"), Potential()};
  staff.soul = "위대한 매그너스의 소울";
  staff.soulOption = Potential("마력 : +3%");
  d.items[7] = staff;
  Item hat = Take(c.helmetList, "아케인셰이드 메이지햇");  // INT, LUK 65; MAG 7
  hat.upPotential = {Potential("INT : +12%"), Potential("INT : +9%"), Potential("올스탯 : +6%")};
  d.items[9] = hat;
  d.items[14] = Take(c.shoesList, "아케인셰이드 메이지슈즈");     // INT, LUK 40; MAG 9
  Item gloves = Take(c.glovesList, "아케인셰이드 메이지글러브");  // INT, LUK 40; MAG 9
  gloves.upPotential = {Potential("크리티컬 데미지 : +8%"), Potential("크리티컬 데미지 : +8%"), Potential("INT : +9%")};
  d.items[17] = gloves;
  CompleteForSave(d);
  // Four arcane pieces (staff, hat, shoes, gloves): tiers 2, 3 and 4 add INT, LUK 50; MAG 30 + 30 + 35; boss 10 + 10.
  // INT 4 + 20 + 100 + 55 + 70 + 65 + 40 + 40 + 12 + 50 + 1389 (275 x 5 + 14) + 71 = 1916
  //   at 100 + 9 + 12 + 9 + 6 + 9 = 145 %, after 263: trunc(2778.2 + 263) = 3041.
  // LUK 4 + 20 + 100 + 70 + 65 + 40 + 40 + 50 + 89 = 478 at 100 + 6 + 6 = 112 %, after 127: trunc(535.36 + 127) = 662.
  // S = (4 x 3041 + 662) / 100 = 128.26.
  // MAG: the staff enters as the level-200 dagger, whose magic is 0, with the dagger's grade 5 (101) and the
  //   dagger's 17 stars (26 + growth 15 from 0 = 41); the staff's own 347 and 155 stay out.
  //   20 + 3 + 101 + 41 + 7 + 9 + 9 + 95 + 29 = 314 at 100 + 12 + 9 + 6 + 3 (soul) = 130 %: A = trunc(408.2) = 408.
  // DMG 100 + 30 + 30 + 20 + 11 + 6 = 197. CRI 135 + 5 (ring) + 8 + 8 + 7.5 = 163.5.
  // trunc(1.635 x (128.26 x 408 x 1.97)) = trunc(168552.57) = 168552.
  return d;
}

// A Bowmaster at level 260 on a reboot (main DEX, secondary STR): a bow, which counts as it is, at 22 stars, and
// three black boss pieces, two of them with their exceptional lines.
ItemSettingData Bowmaster() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d = Setting(CharacterClassGroup::Bowman, CharacterClass::Bowmaster, 260, true);
  Item bow = Take(c.weaponList, "아케인셰이드 보우");  // level 200; STR, DEX 100; ATK 276; boss 30
  bow.additionalDEX = 55;
  bow.additionalATK = 133;     // grade 6
  bow.additionalBossATK = 12;  // 2 x grade 6
  bow.spellATK = 81;
  bow.spellDEX = 9;
  // 22 stars as the detail panel stores them on a level-200 bowman weapon: STR, DEX 145; ATK 102 + growth 133
  // from 276 + 81; no magic attack of its own; max HP and MP 255.
  bow.starforce = 22;
  bow._starforceSTR = 145;
  bow._starforceDEX = 145;
  bow._starforceATK = 235;
  bow._starforceMaxHP = 255;
  bow.starforceMaxMP = 255;
  bow.upPotential = {Potential("공격력 : +12%"), Potential("공격력 : +9%"),
                     Potential("보스 몬스터 공격 시 데미지 : +40%")};
  bow.downPotential = {Potential("공격력 : +6%"), Potential("DEX : +12"), Potential("데미지 : +6%")};
  d.items[7] = bow;
  Item belt = Take(c.beltList, "몽환의 벨트");  // all stats 50; ATK, MAG 6
  belt.exceptionalOption = {Potential("STR : +20"),       Potential("DEX : +20"),      Potential("INT : +20"),
                            Potential("LUK : +20"),       Potential("공격력 : +15"),   Potential("마력 : +15"),
                            Potential("최대 HP : +1000"), Potential("최대 MP : +1000")};
  d.items[8] = belt;
  Item hat = Take(c.helmetList, "아케인셰이드 아처햇");  // STR, DEX 65; ATK 7
  hat.upPotential = {Potential("DEX : +12%"), Potential("DEX : +9%"), Potential("STR : +6%")};
  d.items[9] = hat;
  d.items[10] = Take(c.faceList, "루즈 컨트롤 머신 마크");  // all stats 15; ATK, MAG 10; no exceptional lines
  Item eye = Take(c.eyeList, "마력이 깃든 안대");           // all stats 15; ATK, MAG 3
  eye.exceptionalOption = {Potential("STR : +15"),      Potential("DEX : +15"),     Potential("INT : +15"),
                           Potential("LUK : +15"),      Potential("공격력 : +10"),  Potential("마력 : +10"),
                           Potential("최대 HP : +750"), Potential("최대 MP : +750")};
  d.items[11] = eye;
  CompleteForSave(d);
  // Black boss set, 3 pieces: tiers 2 and 3 add all stats 10 + 10, ATK 10 + 10, boss 10. Arcane bowman set, 2
  // pieces (bow, hat): ATK 30, boss 10.
  // DEX 4 + 100 + 55 + 9 + 145 + 50 + 65 + 15 + 15 + 12 (bow line) + 20 + 15 (exceptional) + 20 + 1314 (260 x 5 + 14)
  //   + 53 = 1892 at 100 + 12 + 9 = 121 %, after 149: trunc(2289.32 + 149) = 2438.
  // STR 4 + 100 + 145 + 50 + 65 + 15 + 15 + 20 + 15 + 20 + 37 = 486 at 106 %, after 211: trunc(515.16 + 211) = 726.
  // S = (4 x 2438 + 726) / 100 = 104.78.
  // ATK 276 + 133 + 81 + 235 (the bow's own layers) + 6 + 7 + 10 + 3 + 15 + 10 (exceptional) + 5 (reboot)
  //   + 20 + 30 (sets) + 17 = 848 at 100 + 12 + 9 + 6 = 127 %: A = trunc(1076.96) = 1076.
  // DMG 100 + 30 + 12 + 40 + 6 + 10 + 10 + 11 + 6 = 225. CRI 135 + 7.5 = 142.5. FNL 1.65 (reboot at 260).
  // trunc(1.65 x (1.425 x (104.78 x 1076 x 2.25))) = trunc(596447.18) = 596447.
  return d;
}

// A Shadower at level 250 (main LUK, secondary STR and DEX together): a dagger at 15 stars and four pieces of the
// AbsoLab thief set, the missing hat filled by a lucky helmet.
ItemSettingData Shadower() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d = Setting(CharacterClassGroup::Thief, CharacterClass::Shadower, 250, false);
  Item dagger = Take(c.weaponList, "앱솔랩스 슬래셔");  // level 160; DEX, LUK 60; ATK 192; boss 30
  dagger.additionalLUK = 45;                            // (160 div 20 + 1) x grade 5
  dagger.additionalATK = 59;                            // grade 5
  dagger.spellATK = 63;
  // 15 stars as the detail panel stores them on a level-160 thief weapon: DEX, LUK 40; ATK 0 + growth 97 from
  // 192 + 63; max HP and MP 255.
  dagger.starforce = 15;
  dagger._starforceDEX = 40;
  dagger._starforceLUK = 40;
  dagger._starforceATK = 97;
  dagger._starforceMaxHP = 255;
  dagger.starforceMaxMP = 255;
  dagger.upPotential = {Potential("공격력 : +9%"), Potential("공격력 : +9%"), Potential("LUK : +9%")};
  dagger.downPotential = {Potential("공격력 : +6%"), Potential("캐릭터 기준 9레벨 당 LUK : +2"), Potential()};
  d.items[7] = dagger;
  Item helmet = Take(c.helmetList, "카오스 벨룸의 헬름");  // lucky; all stats 15; ATK, MAG 2
  helmet.upPotential = {Potential("LUK : +12%"), Potential("올스탯 : +6%"), Potential("몬스터 방어율 무시 : +30%")};
  d.items[9] = helmet;
  d.items[14] = Take(c.shoesList, "앱솔랩스 시프슈즈");     // DEX, LUK 20; ATK 5
  Item gloves = Take(c.glovesList, "앱솔랩스 시프글러브");  // DEX, LUK 20; ATK 5
  gloves.upPotential = {Potential("크리티컬 데미지 : +8%"), Potential("LUK : +9%"), Potential("DEX : +6%")};
  d.items[17] = gloves;
  d.items[23] = Take(c.capeList, "앱솔랩스 시프케이프");  // all stats 15; ATK, MAG 2
  CompleteForSave(d);
  // AbsoLab thief set: dagger, shoes, gloves and cape, and the lucky helmet as the hat: 5 pieces, tiers 2 to 5 add
  // all stats 30; ATK 20 + 20 + 25 + 30 = 95; boss 10 + 10 + 10.
  // LUK 4 + 60 + 45 + 40 + 15 + 20 + 20 + 15 + 2 x 27 (250 div 9) + 30 + 1264 (250 x 5 + 14) + 89 = 1656
  //   at 100 + 9 + 12 + 6 + 9 = 136 %, after 127: trunc(2252.16 + 127) = 2379.
  // STR 4 + 15 + 15 + 30 + 37 = 101 at 106 %, after 211: 318.06; DEX 4 + 60 + 40 + 15 + 20 + 20 + 15 + 30 + 53 = 257
  //   at 100 + 6 + 6 = 112 %, after 149: 436.84; together trunc(754.9) = 754. S = (4 x 2379 + 754) / 100 = 102.7.
  // ATK 192 + 59 + 63 + 97 (a dagger counts as it is) + 2 + 5 + 5 + 2 + 95 + 17 = 537 at 100 + 9 + 9 + 6 = 124 %:
  //   A = trunc(665.88) = 665.
  // DMG 100 + 30 + 30 + 11 + 6 = 177. CRI 135 + 8 + 7.5 = 150.5.
  // trunc(1.505 x (102.7 x 665 x 1.77)) = trunc(181928.97) = 181928.
  return d;
}

// A Captain at level 285 (a pirate whose main stat is DEX, secondary STR): an amazing-enhanced gun and the
// Rootabis pirate set, the black boss emblem and heart.
ItemSettingData Captain() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d = Setting(CharacterClassGroup::Pirate, CharacterClass::Captain, 285, false);
  d.items[1] = Take(c.ringList, "오닉스 링(DEX)");  // STR 3 + 7, DEX 3 + 47, ATK 10 (scrolls); line critical damage 5
  Item gun = Take(c.weaponList, "파프니르 퍼니싱리솔버");  // level 150; STR, DEX 40; ATK 128; boss 30
  gun.additionalDEX = 40;                                  // (150 div 20 + 1) x grade 5
  gun.additionalATK = 41;                                  // grade 6 of this gun: ceil(4 x 1.28 x 6 x 1.331)
  gun.spellATK = 72;
  gun.spellDEX = 27;
  // Ten amazing steps (attack 128 + 41 + 72 = 241 in three layers, no bonus chosen): steps 1-5 add STR and DEX
  // 19 + 20 + 22 + 25 + 29 = 115 and attack (241 + amazing so far) / 50 + 1 = 5, 5, 6, 6, 6; steps 6-10 add
  // 9 + 6, 10 + 6, 11 + 7, 12 + 7, 13 + 7: attack 28 + 88 = 116. The star-force layer of an amazing item is 0.
  gun.isAmazing = true;
  gun.starforce = 10;
  gun.amazingSTR = 115;
  gun.amazingDEX = 115;
  gun.amazingATK = 116;
  gun.upPotential = {Potential("공격력 : +9%"), Potential("공격력 : +6%"),
                     Potential("보스 몬스터 공격 시 데미지 : +30%")};
  gun.downPotential = {Potential("공격력 : +6%"), Potential("DEX : +6%"), Potential()};
  d.items[7] = gun;
  Item hat = Take(c.helmetList, "하이네스 원더러햇");  // STR, DEX 40
  hat.upPotential = {Potential("DEX : +12%"), Potential("DEX : +9%"), Potential("STR : +9%")};
  d.items[9] = hat;
  d.items[12] = Take(c.shirtList, "이글아이 원더러코트");    // STR, DEX 30; ATK 2
  d.items[13] = Take(c.pantsList, "트릭스터 원더러팬츠");    // STR, DEX 30; ATK 2
  Item emblem = Take(c.emblemList, "미트라의 분노 : 해적");  // STR 40, DEX 20; ATK 5
  emblem.upPotential = {Potential("공격력 : +9%"), Potential("공격력 : +6%"), Potential("몬스터 방어율 무시 : +30%")};
  d.items[19] = emblem;
  d.items[24] = Take(c.heartList, "블랙 하트");  // STR, DEX 10; ATK 77; its own line boss 30
  CompleteForSave(d);
  // Rootabis pirate set, 4 pieces (hat, coat, pants, gun): ATK 50 + 50, all stats 50, boss 30. Black boss set, 2
  // pieces (emblem, heart): all stats 10, ATK 10, boss 10.
  // DEX 4 + 3 + 47 + 40 + 40 + 27 + 115 + 40 + 30 + 30 + 20 + 10 + 50 + 10 + 1439 (285 x 5 + 14) + 53 = 1958
  //   at 100 + 6 + 12 + 9 = 127 %, after 149: trunc(2486.66 + 149) = 2635.
  // STR 4 + 3 + 7 + 40 + 115 + 40 + 30 + 30 + 40 + 10 + 50 + 10 + 37 = 416 at 109 %, after 211: trunc(453.44 + 211)
  //   = 664. S = (4 x 2635 + 664) / 100 = 112.04.
  // ATK: the gun enters as the level-150 dagger: 160, the dagger's grade 6 (52), the gun's scroll 72 and, the gun
  //   being amazing, its own star layers 0 + 116: 400. 10 + 400 + 2 + 2 + 5 + 77 + 100 + 10 + 17 = 623
  //   at 100 + 9 + 6 + 6 + 9 + 6 = 136 %: A = trunc(847.28) = 847.
  // DMG 100 + 30 + 30 + 30 (heart) + 30 + 10 + 11 + 6 = 247. CRI 135 + 5 (ring) + 7.5 = 147.5.
  // trunc(1.475 x (112.04 x 847 x 2.47)) = trunc(345736.70) = 345736.
  return d;
}

// The two classes the figure does not measure, each in a full setting of its own.
ItemSettingData Xenon() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d = Setting(CharacterClassGroup::Hybrid, CharacterClass::Xenon, 270, false);
  d.items[7] = Take(c.weaponList, "제네시스 에너지소드");
  d.items[9] = Take(c.helmetList, "에테르넬 시프반다나");
  d.items[8] = Take(c.beltList, "몽환의 벨트");
  CompleteForSave(d);
  return d;
}

ItemSettingData DemonAvenger() {
  const ItemDictionary& c = Catalogue();
  ItemSettingData d = Setting(CharacterClassGroup::Warrior, CharacterClass::DemonAvenger, 265, true);
  d.items[7] = Take(c.weaponList, "아케인셰이드 데스페라도");
  d.items[9] = Take(c.helmetList, "아케인셰이드 나이트햇");
  d.items[22] = Take(c.subWeaponList, "데몬 포스실드");
  CompleteForSave(d);
  return d;
}

TEST_F(WholeSetting, OneSettingOfEachKindOfClass) {
  struct Case {
    const char* what;
    ItemSettingData (*make)();
    const char* text;
  };
  const Case cases[] = {
      {"Bishop", Bishop, "16만8552"},
      {"Bowmaster", Bowmaster, "59만6447"},
      {"Shadower", Shadower, "18만1928"},
      {"Captain", Captain, "34만5736"},
      {"Xenon", Xenon, "제논 전투력 측정 불가"},
      {"DemonAvenger", DemonAvenger, "데몬어벤져 전투력 측정 불가"},
  };
  for (const Case& c : cases) EXPECT_EQ(Power(c.make()), c.text) << c.what;
}

}  // namespace
}  // namespace temset
