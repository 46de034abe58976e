#include <gtest/gtest.h>

#include "model/enum_names.h"
#include "model/my_extension.h"

namespace temset {
namespace {

TEST(FriendlyNames, ItemTypes) {
  EXPECT_EQ(MyExtension::ToFriendlyString(ItemType::NULL_), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(ItemType::Ring), "반지");
  EXPECT_EQ(MyExtension::ToFriendlyString(ItemType::Heart), "기계심장");
  EXPECT_EQ(MyExtension::ToFriendlyString(ItemType::SubWeapon2), "보조무기");
  EXPECT_EQ(MyExtension::ToFriendlyString(ItemType::SubWeapon), "보조무기");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<ItemType>(26)), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<ItemType>(-100)), "NULL");
}

TEST(FriendlyNames, GroupsGradesSets) {
  EXPECT_EQ(MyExtension::ToFriendlyString(CharacterClassGroup::NULL_), "공용");
  EXPECT_EQ(MyExtension::ToFriendlyString(CharacterClassGroup::Hybrid), "제논(도적/해적)");
  EXPECT_EQ(MyExtension::ToFriendlyString(CharacterClassGroup::Fail), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClassGroup>(200)), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(OptionGrade::Legendary), "레전더리");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<OptionGrade>(5)), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(SetName::NULL_), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(SetName::Eternel_Pirate), "에테르넬 세트(해적)");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<SetName>(30)), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<SetName>(-1)), "NULL");
}

TEST(FriendlyNames, ClassesByCode) {
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(1013)), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(5009)), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(CharacterClass::NULL_), "NULL");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(6001)), "제논");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(5006)), "은월");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(2002)), "아크메이지(썬,콜)");
  EXPECT_EQ(MyExtension::ToFriendlyString(static_cast<CharacterClass>(1012)), "제로");
}

TEST(EnumerationValues, AreTheStoredOnes) {
  EXPECT_EQ(static_cast<int>(ItemType::SubWeapon2), 25);
  EXPECT_EQ(static_cast<int>(WeaponType::HandCannon), 34);
  EXPECT_EQ(static_cast<int>(PotentialOption::ETC), 22);
  EXPECT_EQ(static_cast<int>(CharacterClass::Ark), 5008);
  EXPECT_EQ(static_cast<int>(CharacterClass::Kinesis), 2010);
  EXPECT_EQ(static_cast<int>(CharacterClass::HoYoung), 4008);
  EXPECT_EQ(static_cast<int>(CharacterClass::Kain), 3007);
  static_assert(sizeof(ItemType) == 1 && std::is_signed_v<std::underlying_type_t<ItemType>>);
  static_assert(sizeof(PotentialOption) == 1 && std::is_unsigned_v<std::underlying_type_t<PotentialOption>>);
  static_assert(sizeof(SetName) == 4 && sizeof(CharacterClass) == 4);
  // A stored byte 0xFF is the empty slot.
  EXPECT_EQ(static_cast<ItemType>(static_cast<std::int8_t>(static_cast<std::uint8_t>(0xFF))), ItemType::NULL_);
  EXPECT_EQ(ItemTypeName(ItemType::SubWeapon2), "SubWeapon2");
  EXPECT_EQ(ItemTypeName(static_cast<ItemType>(90)), "NULL");
}

}  // namespace
}  // namespace temset
