/*
 * Builds reproducible, fully filled settings from an index alone. Each slot gets a seed derived
 * from the index and its position, and the item's numbers are computed from that seed, so the same
 * index gives the same data on each run.
 */
#include "full_setting.h"

#include <array>
#include <cstdio>
#include <type_traits>

#include "storage/record_members.h"

namespace temset::bench {
namespace {

struct Slot {
  ItemType type;
  const char* name;
};

// Position in this table is the slot index in a setting's items, so the order matters: entry 7 is
// the weapon.
constexpr std::array<Slot, kSlotCount> kSlots{{
    {ItemType::Ring, "새벽빛 반지"},
    {ItemType::Ring, "황혼의 반지"},
    {ItemType::Ring, "검은 서약의 반지"},
    {ItemType::Ring, "별무리 반지"},
    {ItemType::Pocket, "낡은 수첩"},
    {ItemType::Pendant, "새벽빛 펜던트"},
    {ItemType::Pendant, "고요한 눈의 목걸이"},
    {ItemType::Weapon, "흑요석 투핸드소드"},
    {ItemType::Belt, "사냥꾼의 벨트"},
    {ItemType::Helmet, "흑요석 투구"},
    {ItemType::Face, "여명의 얼굴장식"},
    {ItemType::Eye, "달빛 눈장식"},
    {ItemType::Shirt, "흑요석 갑옷 상의"},
    {ItemType::Pants, "흑요석 갑옷 하의"},
    {ItemType::Shoes, "흑요석 장화"},
    {ItemType::Earring, "별똥별 귀고리"},
    {ItemType::Shoulder, "흑요석 견장"},
    {ItemType::Gloves, "흑요석 장갑"},
    {ItemType::Android, "안드로이드 \"하루\""},
    {ItemType::Emblem, "기사단 엠블렘"},
    {ItemType::Badge, "수호자의 뱃지"},
    {ItemType::Medal, "전설의 훈장"},
    {ItemType::SubWeapon, "기사단 방패"},
    {ItemType::Cape, "흑요석 망토"},
    {ItemType::Heart, "티타늄 하트"},
}};

Item FullItem(const Slot& slot, int seed) {
  Item item(slot.type, slot.name);
  // Every int member: a field added to the record later is filled too.
  int k = 0;
  // The counter k moves on with each number, so neighbouring fields differ. Plain ints land in 1
  // to 300 and array elements in 1 to 9, never zero: with seed 1 the first int is 1 + (37 + 13) %
  // 300 = 51.
  VisitMembers(item, [&](std::string_view, auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<T, int>) field = 1 + (seed * 37 + ++k * 13) % 300;
    if constexpr (std::is_same_v<T, std::array<int, 3>>)
      for (int& n : field) n = 1 + (seed + ++k) % 9;
  });
  // These assignments come after the visitor, which would otherwise overwrite the ones it also
  // reaches. The remainders bound them: level requirement 200 to 250, star force 17 to 25.
  item.reqLev = 200 + seed % 51;
  item.starforce = 17 + seed % 9;
  item.reqClassGroup = CharacterClassGroup::Warrior;
  item.reqClass = CharacterClass::Hero;
  item.upPotentialGrade = OptionGrade::Legendary;
  item.downPotentialGrade = OptionGrade::Unique;
  item.upPotential = {Potential(PotentialOption::ATK, 12, PP::Percent),
                      Potential(PotentialOption::BossATK, 40, PP::Percent),
                      Potential(PotentialOption::IgnoreDF, 30 + seed % 10, PP::Percent)};
  item.downPotential = {Potential(PotentialOption::ATK, 9, PP::Percent),
                        Potential(PotentialOption::STR, 6, PP::Percent),
                        Potential(PotentialOption::CriticalDamage, 3, PP::Percent)};
  item.soul = "어둠을 삼킨 자의 소울";
  item.soulOption = Potential(PotentialOption::ATK, 3, PP::Percent);
  item.exceptionalOption = {Potential(PotentialOption::STR, 15, PP::Plus),
                            Potential(PotentialOption::ATK, 10, PP::Plus),
                            Potential(PotentialOption::MaxHP, 500, PP::Plus)};
  item.setName = SetName::Arcane_Warrior;
  // All four flags are set together, on even seeds only, so neighbouring slots alternate.
  item.isYggdrasil = item.isAmazing = item.isSuperior = item.isLucky = (seed % 2 == 0);
  item.weaponType = slot.type == ItemType::Weapon ? WeaponType::TwohandedSword : WeaponType::None;
  return item;
}

}  // namespace

// Zero padding makes names sort as text in index order up to 999; 1000 simply takes four digits.
std::string FullSettingName(int index) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", index);
  return std::string("풀셋팅 ") + number;
}

ItemSettingData FullSetting(int index) {
  ItemSettingData data(FullSettingName(index), CharacterClassGroup::Warrior, CharacterClass::Hero);
  // With 25 slots, the seeds of different settings do not overlap: index 0 uses 0 to 24, index 1
  // uses 25 to 49.
  for (std::size_t i = 0; i < data.items.size(); ++i)
    data.items[i] = FullItem(kSlots[i], index * 25 + static_cast<int>(i));
  data.plusStat.isReboot = index % 2 == 1;
  data.plusStat.Level = 270 + index % 30;
  // Each stat is at least 10 for an index from 0 up; for index 3 the stat at position 2 is 10 + 14
  // + 3 = 27.
  for (std::size_t i = 0; i < data.plusStat.stats.size(); ++i)
    data.plusStat.stats[i] = 10 + static_cast<int>(i) * 7 + index;
  data.plusStat.criDamage = 12.5f;
  CompleteForSave(data);
  return data;
}

}  // namespace temset::bench
