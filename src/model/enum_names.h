#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/enums.h"

// Member names of the enumerations as text: picture and potential-list folders, line labels and the
// catalogue's data file use them. The one table of each enumeration's members and their values.
namespace temset {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

inline constexpr std::array<EnumMember<ItemType>, 27> kItemTypeMembers{{
    {ItemType::NULL_, "NULL"},       {ItemType::Ring, "Ring"},
    {ItemType::Pocket, "Pocket"},    {ItemType::Pendant, "Pendant"},
    {ItemType::Weapon, "Weapon"},    {ItemType::Belt, "Belt"},
    {ItemType::Helmet, "Helmet"},    {ItemType::Face, "Face"},
    {ItemType::Eye, "Eye"},          {ItemType::Shirt, "Shirt"},
    {ItemType::Pants, "Pants"},      {ItemType::Shoes, "Shoes"},
    {ItemType::Earring, "Earring"},  {ItemType::Shoulder, "Shoulder"},
    {ItemType::Gloves, "Gloves"},    {ItemType::Android, "Android"},
    {ItemType::Emblem, "Emblem"},    {ItemType::Badge, "Badge"},
    {ItemType::Medal, "Medal"},      {ItemType::SubWeapon, "SubWeapon"},
    {ItemType::Cape, "Cape"},        {ItemType::Heart, "Heart"},
    {ItemType::Blade, "Blade"},      {ItemType::Lapis, "Lapis"},
    {ItemType::Shield, "Shield"},    {ItemType::ShirtAndPants, "ShirtAndPants"},
    {ItemType::SubWeapon2, "SubWeapon2"},
}};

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
    {OptionGrade::None, "None"},
    {OptionGrade::Rare, "Rare"},
    {OptionGrade::Epic, "Epic"},
    {OptionGrade::Unique, "Unique"},
    {OptionGrade::Legendary, "Legendary"},
}};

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

inline constexpr std::array<EnumMember<PP>, 2> kPPMembers{{{PP::Percent, "Percent"}, {PP::Plus, "Plus"}}};

inline constexpr std::array<EnumMember<SetName>, 30> kSetNameMembers{{
    {SetName::NULL_, "NULL"},
    {SetName::BossTrinket, "BossTrinket"},
    {SetName::DawnBoss, "DawnBoss"},
    {SetName::BlackBossTrinket, "BlackBossTrinket"},
    {SetName::SevenDays, "SevenDays"},
    {SetName::Meister, "Meister"},
    {SetName::ImmortalHero, "ImmortalHero"},
    {SetName::ImmortalMeisterHero, "ImmortalMeisterHero"},
    {SetName::EternalHero, "EternalHero"},
    {SetName::EternalMeisterHero, "EternalMeisterHero"},
    {SetName::Rootabis_Warrior, "Rootabis_Warrior"},
    {SetName::Rootabis_Magician, "Rootabis_Magician"},
    {SetName::Rootabis_Bowman, "Rootabis_Bowman"},
    {SetName::Rootabis_Thief, "Rootabis_Thief"},
    {SetName::Rootabis_Pirate, "Rootabis_Pirate"},
    {SetName::Absolute_Warrior, "Absolute_Warrior"},
    {SetName::Absolute_Magician, "Absolute_Magician"},
    {SetName::Absolute_Bowman, "Absolute_Bowman"},
    {SetName::Absolute_Thief, "Absolute_Thief"},
    {SetName::Absolute_Pirate, "Absolute_Pirate"},
    {SetName::Arcane_Warrior, "Arcane_Warrior"},
    {SetName::Arcane_Magician, "Arcane_Magician"},
    {SetName::Arcane_Bowman, "Arcane_Bowman"},
    {SetName::Arcane_Thief, "Arcane_Thief"},
    {SetName::Arcane_Pirate, "Arcane_Pirate"},
    {SetName::Eternel_Warrior, "Eternel_Warrior"},
    {SetName::Eternel_Magician, "Eternel_Magician"},
    {SetName::Eternel_Bowman, "Eternel_Bowman"},
    {SetName::Eternel_Thief, "Eternel_Thief"},
    {SetName::Eternel_Pirate, "Eternel_Pirate"},
}};

inline constexpr std::array<EnumMember<CharacterClassGroup>, 8> kCharacterClassGroupMembers{{
    {CharacterClassGroup::NULL_, "NULL"},
    {CharacterClassGroup::Warrior, "Warrior"},
    {CharacterClassGroup::Magician, "Magician"},
    {CharacterClassGroup::Bowman, "Bowman"},
    {CharacterClassGroup::Thief, "Thief"},
    {CharacterClassGroup::Pirate, "Pirate"},
    {CharacterClassGroup::Hybrid, "Hybrid"},
    {CharacterClassGroup::Fail, "Fail"},
}};

// Every class with its display name: the class choosers, the saved-settings list and the file's
// class codes all come from this one table.
struct ClassRow {
  CharacterClass value;
  std::string_view name;
  std::string_view displayName;
};
inline constexpr std::array<ClassRow, 47> kCharacterClassMembers{{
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

template <class E, std::size_t N>
constexpr std::optional<std::string_view> MemberName(const std::array<EnumMember<E>, N>& table, E value) {
  for (const auto& m : table)
    if (m.value == value) return m.name;
  return std::nullopt;
}

template <class E, std::size_t N>
constexpr std::optional<E> MemberFromName(const std::array<EnumMember<E>, N>& table, std::string_view name) {
  for (const auto& m : table)
    if (m.name == name) return m.value;
  return std::nullopt;
}

std::optional<CharacterClass> CharacterClassFromName(std::string_view name);
bool IsCharacterClassMember(CharacterClass value);

// "Ring", "Weapon", ...; "NULL" for the empty slot and for values outside the enumeration.
std::string_view ItemTypeName(ItemType type);

}  // namespace temset
