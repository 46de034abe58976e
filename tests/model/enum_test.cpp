/*
 * Pins the number, the stored name and the display name of the game's enumeration members to lists
 * written out here. ExpectMembers walks one list beside its table from the model and looks each
 * member up in both directions, adding the display name where the type has one. A second test
 * feeds in numbers and spellings that belong to no member, and the last fixes the widths of four
 * of the types. The lists are constant and the tests keep no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/enum_names.h"
#include "model/my_extension.h"

namespace temset {
namespace {

// Every member as the stored files and the screens know it: value, member name, display name
// ("" where no screen shows the enumeration). Written out by hand, not taken from the tables.
template <class E>
struct Case {
  // The C++ spelling can differ from the stored name: NULL_ goes by "NULL".
  E member;
  // Wide enough for signed, unsigned, one-byte and four-byte enumerations alike, so the comparison
  // never narrows a value.
  long long value;
  std::string_view name;
  // A row may leave this out only if its type is not Shown. For a Shown type the missing text
  // would be compared as "" and fail against a real display name.
  std::string_view shown{};
};

// Values run from -1 to 25 without a gap. SubWeapon (18) and SubWeapon2 (25) share one display
// text, so a display name cannot be turned back into a member, while a member name can. A new
// member numbered 26 also has to leave the list of outside values further down.
constexpr Case<ItemType> kItemTypes[] = {
    {ItemType::NULL_, -1, "NULL", "NULL"},
    {ItemType::Ring, 0, "Ring", "반지"},
    {ItemType::Pocket, 1, "Pocket", "포켓 아이템"},
    {ItemType::Pendant, 2, "Pendant", "펜던트"},
    {ItemType::Weapon, 3, "Weapon", "무기"},
    {ItemType::Belt, 4, "Belt", "벨트"},
    {ItemType::Helmet, 5, "Helmet", "모자"},
    {ItemType::Face, 6, "Face", "얼굴장식"},
    {ItemType::Eye, 7, "Eye", "눈장식"},
    {ItemType::Shirt, 8, "Shirt", "상의"},
    {ItemType::Pants, 9, "Pants", "하의"},
    {ItemType::Shoes, 10, "Shoes", "신발"},
    {ItemType::Earring, 11, "Earring", "귀고리"},
    {ItemType::Shoulder, 12, "Shoulder", "어깨장식"},
    {ItemType::Gloves, 13, "Gloves", "장갑"},
    {ItemType::Android, 14, "Android", "안드로이드"},
    {ItemType::Emblem, 15, "Emblem", "엠블렘"},
    {ItemType::Badge, 16, "Badge", "뱃지"},
    {ItemType::Medal, 17, "Medal", "훈장"},
    {ItemType::SubWeapon, 18, "SubWeapon", "보조무기"},
    {ItemType::Cape, 19, "Cape", "망토"},
    {ItemType::Heart, 20, "Heart", "기계심장"},
    {ItemType::Blade, 21, "Blade", "블레이드"},
    {ItemType::Lapis, 22, "Lapis", "라피스"},
    {ItemType::Shield, 23, "Shield", "방패"},
    {ItemType::ShirtAndPants, 24, "ShirtAndPants", "한벌옷"},
    {ItemType::SubWeapon2, 25, "SubWeapon2", "보조무기"},
};

// The capitals are uneven (OnehandedSword beside OneHandedMaces) and have to stay so, because
// names are compared letter for letter. If ToFriendlyString ever accepts WeaponType, these rows
// need display texts, or ExpectMembers will compare with "".
constexpr Case<WeaponType> kWeaponTypes[] = {
    {WeaponType::None, 0, "None"},
    {WeaponType::OnehandedSword, 1, "OnehandedSword"},
    {WeaponType::OnehandedAxe, 2, "OnehandedAxe"},
    {WeaponType::OneHandedMaces, 3, "OneHandedMaces"},
    {WeaponType::Staff, 4, "Staff"},
    {WeaponType::Wand, 5, "Wand"},
    {WeaponType::ShiningRod, 6, "ShiningRod"},
    {WeaponType::Dagger, 7, "Dagger"},
    {WeaponType::Cane, 8, "Cane"},
    {WeaponType::Desperado, 9, "Desperado"},
    {WeaponType::WhipBlade, 10, "WhipBlade"},
    {WeaponType::SoulShooter, 11, "SoulShooter"},
    {WeaponType::ESPLimiter, 12, "ESPLimiter"},
    {WeaponType::Chain, 13, "Chain"},
    {WeaponType::LucentGauntlet, 14, "LucentGauntlet"},
    {WeaponType::RitualFan, 15, "RitualFan"},
    {WeaponType::Bladecaster, 16, "Bladecaster"},
    {WeaponType::Whispershot, 17, "Whispershot"},
    {WeaponType::TwohandedSword, 18, "TwohandedSword"},
    {WeaponType::TwoHandedAxe, 19, "TwoHandedAxe"},
    {WeaponType::TwoHandedBluntWeapon, 20, "TwoHandedBluntWeapon"},
    {WeaponType::Spear, 21, "Spear"},
    {WeaponType::Polearm, 22, "Polearm"},
    {WeaponType::Longsword, 23, "Longsword"},
    {WeaponType::HeavySword, 24, "HeavySword"},
    {WeaponType::ArmCannon, 25, "ArmCannon"},
    {WeaponType::Bow, 26, "Bow"},
    {WeaponType::Crossbow, 27, "Crossbow"},
    {WeaponType::DualBowguns, 28, "DualBowguns"},
    {WeaponType::AncientBow, 29, "AncientBow"},
    {WeaponType::Claw, 30, "Claw"},
    {WeaponType::Chakram, 31, "Chakram"},
    {WeaponType::Gun, 32, "Gun"},
    {WeaponType::Knuckle, 33, "Knuckle"},
    {WeaponType::HandCannon, 34, "HandCannon"},
};

// None has a display text of its own, so grade 0 can be told on screen from a number outside the
// table, which shows as "NULL".
constexpr Case<OptionGrade> kGrades[] = {
    {OptionGrade::None, 0, "None", "잠재능력 없음"},
    {OptionGrade::Rare, 1, "Rare", "레어"},
    {OptionGrade::Epic, 2, "Epic", "에픽"},
    {OptionGrade::Unique, 3, "Unique", "유니크"},
    {OptionGrade::Legendary, 4, "Legendary", "레전더리"},
};

// STR9 to LUK9 are members apart from STR to LUK: a line that counts per nine character levels is
// read as INT9, not INT. ETC is the highest value, 22.
constexpr Case<PotentialOption> kPotentialOptions[] = {
    {PotentialOption::None, 0, "None"},
    {PotentialOption::STR, 1, "STR"},
    {PotentialOption::DEX, 2, "DEX"},
    {PotentialOption::INT, 3, "INT"},
    {PotentialOption::LUK, 4, "LUK"},
    {PotentialOption::MaxHP, 5, "MaxHP"},
    {PotentialOption::MaxMP, 6, "MaxMP"},
    {PotentialOption::ATK, 7, "ATK"},
    {PotentialOption::MAG, 8, "MAG"},
    {PotentialOption::CriticalPct, 9, "CriticalPct"},
    {PotentialOption::CriticalDamage, 10, "CriticalDamage"},
    {PotentialOption::Damage, 11, "Damage"},
    {PotentialOption::AllStats, 12, "AllStats"},
    {PotentialOption::IgnoreDF, 13, "IgnoreDF"},
    {PotentialOption::BossATK, 14, "BossATK"},
    {PotentialOption::CooldownReduction, 15, "CooldownReduction"},
    {PotentialOption::MesoAcquiredRate, 16, "MesoAcquiredRate"},
    {PotentialOption::ItemDropRate, 17, "ItemDropRate"},
    {PotentialOption::STR9, 18, "STR9"},
    {PotentialOption::DEX9, 19, "DEX9"},
    {PotentialOption::INT9, 20, "INT9"},
    {PotentialOption::LUK9, 21, "LUK9"},
    {PotentialOption::ETC, 22, "ETC"},
};

// Percent is 0, so a zero-initialized PP means percent, not a flat amount.
constexpr Case<PP> kPPs[] = {
    {PP::Percent, 0, "Percent"},
    {PP::Plus, 1, "Plus"},
};

// From 10 on, the sets come in blocks of five, in the order warrior, magician, bowman, thief,
// pirate, which is also the order of groups 1 to 5. Arcane_Thief is therefore 20 + (4 - 1) = 23.
// EternalHero and Eternel_Warrior are spelled differently, and each spelling has to match its
// table row exactly.
constexpr Case<SetName> kSets[] = {
    {SetName::NULL_, 0, "NULL", "NULL"},
    {SetName::BossTrinket, 1, "BossTrinket", "보스 장신구 세트"},
    {SetName::DawnBoss, 2, "DawnBoss", "여명의 보스 세트"},
    {SetName::BlackBossTrinket, 3, "BlackBossTrinket", "칠흑의 보스 세트"},
    {SetName::SevenDays, 4, "SevenDays", "칠요 세트"},
    {SetName::Meister, 5, "Meister", "마이스터 세트"},
    {SetName::ImmortalHero, 6, "ImmortalHero", "임모탈 히어로 세트"},
    {SetName::ImmortalMeisterHero, 7, "ImmortalMeisterHero", "임모탈 마이스터 히어로 세트"},
    {SetName::EternalHero, 8, "EternalHero", "이터널 히어로 세트"},
    {SetName::EternalMeisterHero, 9, "EternalMeisterHero", "이터널 마이스터 히어로 세트"},
    {SetName::Rootabis_Warrior, 10, "Rootabis_Warrior", "루타비스 세트(전사)"},
    {SetName::Rootabis_Magician, 11, "Rootabis_Magician", "루타비스 세트(마법사)"},
    {SetName::Rootabis_Bowman, 12, "Rootabis_Bowman", "루타비스 세트(궁수)"},
    {SetName::Rootabis_Thief, 13, "Rootabis_Thief", "루타비스 세트(도적)"},
    {SetName::Rootabis_Pirate, 14, "Rootabis_Pirate", "루타비스 세트(해적)"},
    {SetName::Absolute_Warrior, 15, "Absolute_Warrior", "앱솔랩스 세트(전사)"},
    {SetName::Absolute_Magician, 16, "Absolute_Magician", "앱솔랩스 세트(마법사)"},
    {SetName::Absolute_Bowman, 17, "Absolute_Bowman", "앱솔랩스 세트(궁수)"},
    {SetName::Absolute_Thief, 18, "Absolute_Thief", "앱솔랩스 세트(도적)"},
    {SetName::Absolute_Pirate, 19, "Absolute_Pirate", "앱솔랩스 세트(해적)"},
    {SetName::Arcane_Warrior, 20, "Arcane_Warrior", "아케인셰이드 세트(전사)"},
    {SetName::Arcane_Magician, 21, "Arcane_Magician", "아케인셰이드 세트(마법사)"},
    {SetName::Arcane_Bowman, 22, "Arcane_Bowman", "아케인셰이드 세트(궁수)"},
    {SetName::Arcane_Thief, 23, "Arcane_Thief", "아케인셰이드 세트(도적)"},
    {SetName::Arcane_Pirate, 24, "Arcane_Pirate", "아케인셰이드 세트(해적)"},
    {SetName::Eternel_Warrior, 25, "Eternel_Warrior", "에테르넬 세트(전사)"},
    {SetName::Eternel_Magician, 26, "Eternel_Magician", "에테르넬 세트(마법사)"},
    {SetName::Eternel_Bowman, 27, "Eternel_Bowman", "에테르넬 세트(궁수)"},
    {SetName::Eternel_Thief, 28, "Eternel_Thief", "에테르넬 세트(도적)"},
    {SetName::Eternel_Pirate, 29, "Eternel_Pirate", "에테르넬 세트(해적)"},
};

// Member name and display name part ways here: NULL_ is shown as the text for "common to all", and
// it is Fail that shows as "NULL". A "NULL" on screen can therefore mean Fail or a number outside
// the table.
constexpr Case<CharacterClassGroup> kGroups[] = {
    {CharacterClassGroup::NULL_, 0, "NULL", "공용"},
    {CharacterClassGroup::Warrior, 1, "Warrior", "전사"},
    {CharacterClassGroup::Magician, 2, "Magician", "마법사"},
    {CharacterClassGroup::Bowman, 3, "Bowman", "궁수"},
    {CharacterClassGroup::Thief, 4, "Thief", "도적"},
    {CharacterClassGroup::Pirate, 5, "Pirate", "해적"},
    {CharacterClassGroup::Hybrid, 6, "Hybrid", "제논(도적/해적)"},
    {CharacterClassGroup::Fail, 7, "Fail", "NULL"},
};

// A code is the group's number times 1000 plus a position counted from 1. DualBlade is 4003: group
// 4 (Thief), position 3. The codes leave wide gaps between groups, so a code is no index into this
// list. Zero stands for no class and is a member all the same.
constexpr Case<CharacterClass> kClasses[] = {
    {CharacterClass::NULL_, 0, "NULL", "NULL"},
    {CharacterClass::Hero, 1001, "Hero", "히어로"},
    {CharacterClass::Paladin, 1002, "Paladin", "팔라딘"},
    {CharacterClass::DarkKnight, 1003, "DarkKnight", "다크나이트"},
    {CharacterClass::SoulMaster, 1004, "SoulMaster", "소울마스터"},
    {CharacterClass::Mihile, 1005, "Mihile", "미하일"},
    {CharacterClass::Blaster, 1006, "Blaster", "블래스터"},
    {CharacterClass::DemonSlayer, 1007, "DemonSlayer", "데몬슬레이어"},
    {CharacterClass::DemonAvenger, 1008, "DemonAvenger", "데몬어벤져"},
    {CharacterClass::Aran, 1009, "Aran", "아란"},
    {CharacterClass::Kaiser, 1010, "Kaiser", "카이저"},
    {CharacterClass::Adele, 1011, "Adele", "아델"},
    {CharacterClass::Zero, 1012, "Zero", "제로"},
    {CharacterClass::ArchMage_FP, 2001, "ArchMage_FP", "아크메이지(불,독)"},
    {CharacterClass::ArchMage_IL, 2002, "ArchMage_IL", "아크메이지(썬,콜)"},
    {CharacterClass::Bishop, 2003, "Bishop", "비숍"},
    {CharacterClass::FlameWizard, 2004, "FlameWizard", "플레임위자드"},
    {CharacterClass::BattleMage, 2005, "BattleMage", "배틀메이지"},
    {CharacterClass::Evan, 2006, "Evan", "에반"},
    {CharacterClass::Luminous, 2007, "Luminous", "루미너스"},
    {CharacterClass::Illium, 2008, "Illium", "일리움"},
    {CharacterClass::Lara, 2009, "Lara", "라라"},
    {CharacterClass::Kinesis, 2010, "Kinesis", "키네시스"},
    {CharacterClass::Bowmaster, 3001, "Bowmaster", "보우마스터"},
    {CharacterClass::Marksman, 3002, "Marksman", "신궁"},
    {CharacterClass::Pathfinder, 3003, "Pathfinder", "패스파인더"},
    {CharacterClass::WindBreaker, 3004, "WindBreaker", "윈드브레이커"},
    {CharacterClass::WildHunter, 3005, "WildHunter", "와일드헌터"},
    {CharacterClass::Mercedes, 3006, "Mercedes", "메르세데스"},
    {CharacterClass::Kain, 3007, "Kain", "카인"},
    {CharacterClass::NightLord, 4001, "NightLord", "나이트로드"},
    {CharacterClass::Shadower, 4002, "Shadower", "섀도어"},
    {CharacterClass::DualBlade, 4003, "DualBlade", "듀얼블레이드"},
    {CharacterClass::NightWalker, 4004, "NightWalker", "나이트워커"},
    {CharacterClass::Phantom, 4005, "Phantom", "팬텀"},
    {CharacterClass::Cadena, 4006, "Cadena", "카데나"},
    {CharacterClass::Khali, 4007, "Khali", "칼리"},
    {CharacterClass::HoYoung, 4008, "HoYoung", "호영"},
    {CharacterClass::Viper, 5001, "Viper", "바이퍼"},
    {CharacterClass::Captain, 5002, "Captain", "캡틴"},
    {CharacterClass::CannonShooter, 5003, "CannonShooter", "캐논슈터"},
    {CharacterClass::Striker, 5004, "Striker", "스트라이커"},
    {CharacterClass::Mechanic, 5005, "Mechanic", "메카닉"},
    {CharacterClass::Eunwol, 5006, "Eunwol", "은월"},
    {CharacterClass::AngelicBuster, 5007, "AngelicBuster", "엔젤릭버스터"},
    {CharacterClass::Ark, 5008, "Ark", "아크"},
    {CharacterClass::Xenon, 6001, "Xenon", "제논"},
};

// Holds when ToFriendlyString can be called with the type. Losing an overload would only switch
// off the check in ExpectMembers, but ValuesOutsideTheTablesShowAsNull calls the function directly
// for the five types with display texts and would stop compiling.
template <class E>
concept Shown = requires(E e) {
  MyExtension::ToFriendlyString(e);
};

// Both arguments deduce the same E, so pairing a table with the wrong list does not compile. The
// two lengths are deduced separately, which makes a difference in length a test failure instead of
// a build error. With equal lengths and each distinct case found, the table has no room for an
// extra or repeated row.
template <class E, std::size_t N, std::size_t M>
void ExpectMembers(const std::array<EnumMember<E>, N>& table, const Case<E> (&cases)[M]) {
  // The loop below visits only the cases, so a surplus table row is noticed by this count alone.
  EXPECT_EQ(N, M) << "a row that no case names, or a case without its row";
  for (const auto& c : cases) {
    // Adds the member's name to a failure in this round of the loop, since the lines below are the
    // same for each case.
    SCOPED_TRACE(std::string(c.name));
    // Catches renumbering. The lookups below go by enumerator and would still agree after a value
    // had changed.
    EXPECT_EQ(static_cast<long long>(c.member), c.value);
    // Both lookups return an optional. An empty one equals no value, so a failed lookup fails the
    // comparison too.
    EXPECT_EQ(MemberName(table, c.member), c.name);
    EXPECT_EQ(MemberFromName(table, c.name), c.member);
    // Has to be decided at compile time: with a plain if, the call inside would have to compile
    // for types that have no overload.
    if constexpr (Shown<E>) {
      EXPECT_EQ(MyExtension::ToFriendlyString(c.member), c.shown);
    }
  }
}

TEST(EnumTables, EveryMemberHasItsValueNameAndDisplayName) {
  ExpectMembers(kItemTypeMembers, kItemTypes);
  ExpectMembers(kWeaponTypeMembers, kWeaponTypes);
  ExpectMembers(kOptionGradeMembers, kGrades);
  ExpectMembers(kPotentialOptionMembers, kPotentialOptions);
  ExpectMembers(kPPMembers, kPPs);
  ExpectMembers(kSetNameMembers, kSets);
  ExpectMembers(kCharacterClassGroupMembers, kGroups);
  ExpectMembers(kCharacterClassMembers, kClasses);
  // For NULL_ this expects "NULL", the same text that ItemTypeName gives for a number outside the
  // table.
  for (const auto& c : kItemTypes) EXPECT_EQ(ItemTypeName(c.member), c.name);
  for (const auto& c : kClasses) {
    // The list includes NULL_, so code 0 counts as a member here; the test does not say that a
    // class has been chosen.
    EXPECT_TRUE(IsCharacterClassMember(c.member)) << c.name;
    EXPECT_EQ(CharacterClassFromName(c.name), c.member);
  }
}

// Numbers read from a file may be anything the field's width holds.
TEST(EnumTables, ValuesOutsideTheTablesShowAsNull) {
  // 26 and -2 lie directly beside the table's ends, 127 and -128 are the limits of the signed
  // byte. -1 is missing because it is NULL_ itself.
  for (int n : {26, 90, 127, -2, -100, -128}) {
    const auto type = static_cast<ItemType>(n);
    EXPECT_EQ(MyExtension::ToFriendlyString(type), "NULL") << n;
    // The text "NULL" cannot tell an unknown number from a stored NULL_. Only MemberName can, by
    // returning nullopt.
    EXPECT_EQ(ItemTypeName(type), "NULL") << n;
    EXPECT_EQ(MemberName(kItemTypeMembers, type), std::nullopt) << n;
  }
  // Starts at 8 because 7 is Fail, a real member that also shows as "NULL".
  for (int n : {8, 200, 255}) {
    EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClassGroup>(n)), "NULL") << n;
    EXPECT_EQ(MemberName(kCharacterClassGroupMembers, static_cast<CharacterClassGroup>(n)), std::nullopt) << n;
  }
  // 5 is the first number after Legendary.
  for (int n : {5, 255}) EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<OptionGrade>(n)), "NULL") << n;
  // SetName is four bytes wide, so the extremes of int reach the lookup unchanged. A lookup that
  // used the number as an index would have to turn away negative ones as well as 30.
  for (int n : {30, -1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<SetName>(n)), "NULL") << n;
    EXPECT_EQ(MemberName(kSetNameMembers, static_cast<SetName>(n)), std::nullopt) << n;
  }
  // Codes next to real ones: past a group's last class, a group's position 0, no group, a negative code.
  for (int n : {1013, 2011, 3008, 4009, 5009, 6002, 1000, 7001, 1, -1001, INT_MIN}) {
    // 1013 would be a thirteenth Warrior, one past Zero at 1012. 7001 points to group 7, which
    // exists but has no classes. -1001 is Hero's code with its sign turned, and INT_MIN has no
    // positive counterpart in an int, so code that drops the sign before splitting the number
    // would go wrong on it.
    EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(n)), "NULL") << n;
    // Needed beside the text, because the member NULL_ shows as "NULL" too.
    EXPECT_FALSE(IsCharacterClassMember(static_cast<CharacterClass>(n))) << n;
  }
  // These three numbers each follow the last row of their table: 34, 22 and 1.
  EXPECT_EQ(MemberName(kWeaponTypeMembers, static_cast<WeaponType>(35)), std::nullopt);
  EXPECT_EQ(MemberName(kPotentialOptionMembers, static_cast<PotentialOption>(23)), std::nullopt);
  EXPECT_EQ(MemberName(kPPMembers, static_cast<PP>(2)), std::nullopt);
  // Names are matched letter for letter; the C++ spelling NULL_ is no member name.
  for (std::string_view name : {"ring", "NULL_", "", "Ring "})
    EXPECT_EQ(MemberFromName(kItemTypeMembers, name), std::nullopt) << name;
  // The class lookup is as strict about capitals as the general one: "Hero" is found, "hero" is
  // not.
  EXPECT_EQ(CharacterClassFromName("hero"), std::nullopt);
}

// The static_asserts stop the build, not just the run. Signedness matters as much as width: the
// byte 0xFF becomes -1 as a signed byte and so NULL_, where an unsigned type would make it 255,
// which is no member.
TEST(EnumerationValues, WidthsAreTheStoredOnes) {
  static_assert(sizeof(ItemType) == 1 && std::is_signed_v<std::underlying_type_t<ItemType>>);
  // Unsigned, so that any byte from 0 to 255 fits, including numbers far beyond the last member.
  static_assert(sizeof(PotentialOption) == 1 && std::is_unsigned_v<std::underlying_type_t<PotentialOption>>);
  // Class codes go up to 6001 and would not fit in one byte.
  static_assert(sizeof(SetName) == 4 && sizeof(CharacterClass) == 4);
  // A stored byte 0xFF is the empty slot.
  EXPECT_EQ(static_cast<ItemType>(static_cast<std::int8_t>(static_cast<std::uint8_t>(0xFF))), ItemType::NULL_);
}

}  // namespace
}  // namespace temset
