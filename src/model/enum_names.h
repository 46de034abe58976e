/*
 * Ties enumeration values to text through constexpr arrays and three lookups over them. FindMember
 * scans a table for a value, MemberName builds on it to give the row's name, and MemberFromName
 * scans the other way, from name to value. A miss comes back as null or an empty optional, so the
 * caller picks the fallback, as ItemTypeName does with "NULL". A new enumeration member needs its
 * row here, a larger array size and, if it becomes the last of its run, a new end in the matching
 * static_assert.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/enums.h"

// One table per enumeration, one row per member: its value, its name as text (picture and
// potential-list folders, line labels, the catalogue's data file) and the Korean name the screens
// show. enum_names.cpp checks every table at compile time.
namespace temset {

// Whole tables must be constant expressions for the static_asserts to read them. The views own no
// text, so each row has to point at storage that outlives it, as string literals do.
template <class E>
struct EnumMember {
  E value;
  // Must be unique within its table, since MemberFromName stops at the first match. It need not
  // equal the enumerator: NULL_ is written "NULL".
  std::string_view name;
  // May repeat, unlike name: SubWeapon and SubWeapon2 both show 보조무기, so a display name cannot be
  // turned back into a value.
  std::string_view displayName{};  // empty for the enumerations no screen shows
};

// Values start at -1, so a row's index is its value plus one: Ring, 0, is row 1 and SubWeapon2,
// 25, is row 26, which makes 27 rows. Search with FindMember instead of indexing by the number. A
// size set too large would leave trailing rows with empty names, which WellFormed rejects; one set
// too small does not compile.
inline constexpr std::array<EnumMember<ItemType>, 27> kItemTypeMembers{{
    {ItemType::NULL_, "NULL", "NULL"},
    {ItemType::Ring, "Ring", "반지"},
    {ItemType::Pocket, "Pocket", "포켓 아이템"},
    {ItemType::Pendant, "Pendant", "펜던트"},
    {ItemType::Weapon, "Weapon", "무기"},
    {ItemType::Belt, "Belt", "벨트"},
    {ItemType::Helmet, "Helmet", "모자"},
    {ItemType::Face, "Face", "얼굴장식"},
    {ItemType::Eye, "Eye", "눈장식"},
    {ItemType::Shirt, "Shirt", "상의"},
    {ItemType::Pants, "Pants", "하의"},
    {ItemType::Shoes, "Shoes", "신발"},
    {ItemType::Earring, "Earring", "귀고리"},
    {ItemType::Shoulder, "Shoulder", "어깨장식"},
    {ItemType::Gloves, "Gloves", "장갑"},
    {ItemType::Android, "Android", "안드로이드"},
    {ItemType::Emblem, "Emblem", "엠블렘"},
    {ItemType::Badge, "Badge", "뱃지"},
    {ItemType::Medal, "Medal", "훈장"},
    {ItemType::SubWeapon, "SubWeapon", "보조무기"},
    {ItemType::Cape, "Cape", "망토"},
    {ItemType::Heart, "Heart", "기계심장"},
    {ItemType::Blade, "Blade", "블레이드"},
    {ItemType::Lapis, "Lapis", "라피스"},
    {ItemType::Shield, "Shield", "방패"},
    {ItemType::ShirtAndPants, "ShirtAndPants", "한벌옷"},
    {ItemType::SubWeapon2, "SubWeapon2", "보조무기"},
}};

// The rows leave displayName empty and WellFormed is called with shown = false, so giving a row a
// display name stops the build until every row has one and that argument changes. Values run from
// 0 to 34, hence 35 rows.
inline constexpr std::array<EnumMember<WeaponType>, 35> kWeaponTypeMembers{{
    {WeaponType::None, "None"},
    {WeaponType::OnehandedSword, "OnehandedSword"},
    {WeaponType::OnehandedAxe, "OnehandedAxe"},
    {WeaponType::OneHandedMaces, "OneHandedMaces"},
    {WeaponType::Staff, "Staff"},
    {WeaponType::Wand, "Wand"},
    {WeaponType::ShiningRod, "ShiningRod"},
    {WeaponType::Dagger, "Dagger"},
    {WeaponType::Cane, "Cane"},
    {WeaponType::Desperado, "Desperado"},
    {WeaponType::WhipBlade, "WhipBlade"},
    {WeaponType::SoulShooter, "SoulShooter"},
    {WeaponType::ESPLimiter, "ESPLimiter"},
    {WeaponType::Chain, "Chain"},
    {WeaponType::LucentGauntlet, "LucentGauntlet"},
    {WeaponType::RitualFan, "RitualFan"},
    {WeaponType::Bladecaster, "Bladecaster"},
    {WeaponType::Whispershot, "Whispershot"},
    {WeaponType::TwohandedSword, "TwohandedSword"},
    {WeaponType::TwoHandedAxe, "TwoHandedAxe"},
    {WeaponType::TwoHandedBluntWeapon, "TwoHandedBluntWeapon"},
    {WeaponType::Spear, "Spear"},
    {WeaponType::Polearm, "Polearm"},
    {WeaponType::Longsword, "Longsword"},
    {WeaponType::HeavySword, "HeavySword"},
    {WeaponType::ArmCannon, "ArmCannon"},
    {WeaponType::Bow, "Bow"},
    {WeaponType::Crossbow, "Crossbow"},
    {WeaponType::DualBowguns, "DualBowguns"},
    {WeaponType::AncientBow, "AncientBow"},
    {WeaponType::Claw, "Claw"},
    {WeaponType::Chakram, "Chakram"},
    {WeaponType::Gun, "Gun"},
    {WeaponType::Knuckle, "Knuckle"},
    {WeaponType::HandCannon, "HandCannon"},
}};

inline constexpr std::array<EnumMember<OptionGrade>, 5> kOptionGradeMembers{{
    {OptionGrade::None, "None", "잠재능력 없음"},
    {OptionGrade::Rare, "Rare", "레어"},
    {OptionGrade::Epic, "Epic", "에픽"},
    {OptionGrade::Unique, "Unique", "유니크"},
    {OptionGrade::Legendary, "Legendary", "레전더리"},
}};

// STR9 and its like are members of their own: names are compared whole, so "STR9" does not match
// the STR row. ETC, 22, closes the run, and a member added after it must take its place as the end
// in the RunsFromTo check.
inline constexpr std::array<EnumMember<PotentialOption>, 23> kPotentialOptionMembers{{
    {PotentialOption::None, "None"},
    {PotentialOption::STR, "STR"},
    {PotentialOption::DEX, "DEX"},
    {PotentialOption::INT, "INT"},
    {PotentialOption::LUK, "LUK"},
    {PotentialOption::MaxHP, "MaxHP"},
    {PotentialOption::MaxMP, "MaxMP"},
    {PotentialOption::ATK, "ATK"},
    {PotentialOption::MAG, "MAG"},
    {PotentialOption::CriticalPct, "CriticalPct"},
    {PotentialOption::CriticalDamage, "CriticalDamage"},
    {PotentialOption::Damage, "Damage"},
    {PotentialOption::AllStats, "AllStats"},
    {PotentialOption::IgnoreDF, "IgnoreDF"},
    {PotentialOption::BossATK, "BossATK"},
    {PotentialOption::CooldownReduction, "CooldownReduction"},
    {PotentialOption::MesoAcquiredRate, "MesoAcquiredRate"},
    {PotentialOption::ItemDropRate, "ItemDropRate"},
    {PotentialOption::STR9, "STR9"},
    {PotentialOption::DEX9, "DEX9"},
    {PotentialOption::INT9, "INT9"},
    {PotentialOption::LUK9, "LUK9"},
    {PotentialOption::ETC, "ETC"},
}};

// The second pair of braces stands for the array inside std::array; without it the first row's
// braces would be taken for that whole array and the second row would be one initializer too many.
inline constexpr std::array<EnumMember<PP>, 2> kPPMembers{{{PP::Percent, "Percent"}, {PP::Plus, "Plus"}}};

// Spelling matters when a name is read back: the hero sets use Eternal and the class sets
// Eternel_, so "Eternal_Warrior" finds no row.
inline constexpr std::array<EnumMember<SetName>, 30> kSetNameMembers{{
    {SetName::NULL_, "NULL", "NULL"},
    {SetName::BossTrinket, "BossTrinket", "보스 장신구 세트"},
    {SetName::DawnBoss, "DawnBoss", "여명의 보스 세트"},
    {SetName::BlackBossTrinket, "BlackBossTrinket", "칠흑의 보스 세트"},
    {SetName::SevenDays, "SevenDays", "칠요 세트"},
    {SetName::Meister, "Meister", "마이스터 세트"},
    {SetName::ImmortalHero, "ImmortalHero", "임모탈 히어로 세트"},
    {SetName::ImmortalMeisterHero, "ImmortalMeisterHero", "임모탈 마이스터 히어로 세트"},
    {SetName::EternalHero, "EternalHero", "이터널 히어로 세트"},
    {SetName::EternalMeisterHero, "EternalMeisterHero", "이터널 마이스터 히어로 세트"},
    {SetName::Rootabis_Warrior, "Rootabis_Warrior", "루타비스 세트(전사)"},
    {SetName::Rootabis_Magician, "Rootabis_Magician", "루타비스 세트(마법사)"},
    {SetName::Rootabis_Bowman, "Rootabis_Bowman", "루타비스 세트(궁수)"},
    {SetName::Rootabis_Thief, "Rootabis_Thief", "루타비스 세트(도적)"},
    {SetName::Rootabis_Pirate, "Rootabis_Pirate", "루타비스 세트(해적)"},
    {SetName::Absolute_Warrior, "Absolute_Warrior", "앱솔랩스 세트(전사)"},
    {SetName::Absolute_Magician, "Absolute_Magician", "앱솔랩스 세트(마법사)"},
    {SetName::Absolute_Bowman, "Absolute_Bowman", "앱솔랩스 세트(궁수)"},
    {SetName::Absolute_Thief, "Absolute_Thief", "앱솔랩스 세트(도적)"},
    {SetName::Absolute_Pirate, "Absolute_Pirate", "앱솔랩스 세트(해적)"},
    {SetName::Arcane_Warrior, "Arcane_Warrior", "아케인셰이드 세트(전사)"},
    {SetName::Arcane_Magician, "Arcane_Magician", "아케인셰이드 세트(마법사)"},
    {SetName::Arcane_Bowman, "Arcane_Bowman", "아케인셰이드 세트(궁수)"},
    {SetName::Arcane_Thief, "Arcane_Thief", "아케인셰이드 세트(도적)"},
    {SetName::Arcane_Pirate, "Arcane_Pirate", "아케인셰이드 세트(해적)"},
    {SetName::Eternel_Warrior, "Eternel_Warrior", "에테르넬 세트(전사)"},
    {SetName::Eternel_Magician, "Eternel_Magician", "에테르넬 세트(마법사)"},
    {SetName::Eternel_Bowman, "Eternel_Bowman", "에테르넬 세트(궁수)"},
    {SetName::Eternel_Thief, "Eternel_Thief", "에테르넬 세트(도적)"},
    {SetName::Eternel_Pirate, "Eternel_Pirate", "에테르넬 세트(해적)"},
}};

// Name and display name cross here: NULL_ is named "NULL" and shown as 공용, while Fail is named
// "Fail" and shown as "NULL". Values 1 to 6 are also the thousands digit of the class codes, so
// Xenon's 6001 / 1000 = 6 is Hybrid.
inline constexpr std::array<EnumMember<CharacterClassGroup>, 8> kCharacterClassGroupMembers{{
    {CharacterClassGroup::NULL_, "NULL", "공용"},
    {CharacterClassGroup::Warrior, "Warrior", "전사"},
    {CharacterClassGroup::Magician, "Magician", "마법사"},
    {CharacterClassGroup::Bowman, "Bowman", "궁수"},
    {CharacterClassGroup::Thief, "Thief", "도적"},
    {CharacterClassGroup::Pirate, "Pirate", "해적"},
    {CharacterClassGroup::Hybrid, "Hybrid", "제논(도적/해적)"},
    {CharacterClassGroup::Fail, "Fail", "NULL"},
}};

// The class choosers, the saved-settings list and the file's class codes all come from this table.
inline constexpr std::array<EnumMember<CharacterClass>, 47> kCharacterClassMembers{{
    {CharacterClass::NULL_, "NULL", "NULL"},
    {CharacterClass::Hero, "Hero", "히어로"},
    {CharacterClass::Paladin, "Paladin", "팔라딘"},
    {CharacterClass::DarkKnight, "DarkKnight", "다크나이트"},
    {CharacterClass::SoulMaster, "SoulMaster", "소울마스터"},
    {CharacterClass::Mihile, "Mihile", "미하일"},
    {CharacterClass::Blaster, "Blaster", "블래스터"},
    {CharacterClass::DemonSlayer, "DemonSlayer", "데몬슬레이어"},
    {CharacterClass::DemonAvenger, "DemonAvenger", "데몬어벤져"},
    {CharacterClass::Aran, "Aran", "아란"},
    {CharacterClass::Kaiser, "Kaiser", "카이저"},
    {CharacterClass::Adele, "Adele", "아델"},
    {CharacterClass::Zero, "Zero", "제로"},
    {CharacterClass::ArchMage_FP, "ArchMage_FP", "아크메이지(불,독)"},
    {CharacterClass::ArchMage_IL, "ArchMage_IL", "아크메이지(썬,콜)"},
    {CharacterClass::Bishop, "Bishop", "비숍"},
    {CharacterClass::FlameWizard, "FlameWizard", "플레임위자드"},
    {CharacterClass::BattleMage, "BattleMage", "배틀메이지"},
    {CharacterClass::Evan, "Evan", "에반"},
    {CharacterClass::Luminous, "Luminous", "루미너스"},
    {CharacterClass::Illium, "Illium", "일리움"},
    {CharacterClass::Lara, "Lara", "라라"},
    {CharacterClass::Kinesis, "Kinesis", "키네시스"},
    {CharacterClass::Bowmaster, "Bowmaster", "보우마스터"},
    {CharacterClass::Marksman, "Marksman", "신궁"},
    {CharacterClass::Pathfinder, "Pathfinder", "패스파인더"},
    {CharacterClass::WindBreaker, "WindBreaker", "윈드브레이커"},
    {CharacterClass::WildHunter, "WildHunter", "와일드헌터"},
    {CharacterClass::Mercedes, "Mercedes", "메르세데스"},
    {CharacterClass::Kain, "Kain", "카인"},
    {CharacterClass::NightLord, "NightLord", "나이트로드"},
    {CharacterClass::Shadower, "Shadower", "섀도어"},
    {CharacterClass::DualBlade, "DualBlade", "듀얼블레이드"},
    {CharacterClass::NightWalker, "NightWalker", "나이트워커"},
    {CharacterClass::Phantom, "Phantom", "팬텀"},
    {CharacterClass::Cadena, "Cadena", "카데나"},
    {CharacterClass::Khali, "Khali", "칼리"},
    {CharacterClass::HoYoung, "HoYoung", "호영"},
    {CharacterClass::Viper, "Viper", "바이퍼"},
    {CharacterClass::Captain, "Captain", "캡틴"},
    {CharacterClass::CannonShooter, "CannonShooter", "캐논슈터"},
    {CharacterClass::Striker, "Striker", "스트라이커"},
    {CharacterClass::Mechanic, "Mechanic", "메카닉"},
    {CharacterClass::Eunwol, "Eunwol", "은월"},
    {CharacterClass::AngelicBuster, "AngelicBuster", "엔젤릭버스터"},
    {CharacterClass::Ark, "Ark", "아크"},
    {CharacterClass::Xenon, "Xenon", "제논"},
}};

// The row of `value`; null for a value that is no member, as a number read from a file may be.
template <class E, std::size_t N>
constexpr const EnumMember<E>* FindMember(const std::array<EnumMember<E>, N>& table, E value) {
  // Iterates by reference because the row's address is returned; a copy would be gone after its
  // loop pass. The pointer stays valid as long as the table passed in, which for the tables above
  // is the whole program. Searching also copes with class codes, which jump from 1012 to 2001 and
  // could not serve as an index.
  for (const auto& m : table)
    if (m.value == value) return &m;
  return nullptr;
}

// The empty optional keeps "no such member" apart from a member named "NULL": ItemType -1 gives
// "NULL", while 26 gives nothing.
template <class E, std::size_t N>
constexpr std::optional<std::string_view> MemberName(const std::array<EnumMember<E>, N>& table, E value) {
  if (const auto* m = FindMember(table, value)) return m->name;
  return std::nullopt;
}

// Compares exactly and with name only, not displayName: "Ring" gives ItemType::Ring, while "ring"
// and "반지" give nothing.
template <class E, std::size_t N>
constexpr std::optional<E> MemberFromName(const std::array<EnumMember<E>, N>& table, std::string_view name) {
  for (const auto& m : table)
    if (m.name == name) return m.value;
  return std::nullopt;
}

// "Hero" gives 1001 and an unknown name gives nothing, but "NULL" is a hit that holds
// CharacterClass::NULL_, so a filled optional alone does not mean a real class.
std::optional<CharacterClass> CharacterClassFromName(std::string_view name);
// Looks for a row instead of testing a range, because the codes have holes: 1012 (Zero) and 2001
// pass, 1013 does not. NULL_, 0, has a row and passes too.
bool IsCharacterClassMember(CharacterClass value);

// "Ring", "Weapon", ...; "NULL" for the empty slot and for values outside the enumeration.
std::string_view ItemTypeName(ItemType type);

}  // namespace temset
