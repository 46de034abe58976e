#pragma once

#include <cstdint>

// Values and widths are part of the stored file format and of the class codes; never renumber.
// Each enumeration's members, with their names and display names, are listed once in model/enum_names.h.
namespace temset {

enum class ItemType : std::int8_t {
  NULL_ = -1,  // an empty slot
  Ring = 0,
  Pocket,
  Pendant,
  Weapon,
  Belt,
  Helmet,
  Face,
  Eye,
  Shirt,
  Pants,
  Shoes,
  Earring,
  Shoulder,
  Gloves,
  Android,
  Emblem,
  Badge,
  Medal,
  SubWeapon,
  Cape,
  Heart,
  Blade,
  Lapis,
  Shield,
  ShirtAndPants,
  SubWeapon2,
};
inline constexpr int kItemTypeLast = static_cast<int>(ItemType::SubWeapon2);

enum class WeaponType : std::uint8_t {
  None = 0,
  OnehandedSword,
  OnehandedAxe,
  OneHandedMaces,
  Staff,
  Wand,
  ShiningRod,
  Dagger,
  Cane,
  Desperado,
  WhipBlade,
  SoulShooter,
  ESPLimiter,
  Chain,
  LucentGauntlet,
  RitualFan,
  Bladecaster,
  Whispershot,
  TwohandedSword,
  TwoHandedAxe,
  TwoHandedBluntWeapon,
  Spear,
  Polearm,
  Longsword,
  HeavySword,
  ArmCannon,
  Bow,
  Crossbow,
  DualBowguns,
  AncientBow,
  Claw,
  Chakram,
  Gun,
  Knuckle,
  HandCannon,
};

enum class OptionGrade : std::uint8_t { None = 0, Rare, Epic, Unique, Legendary };

enum class PotentialOption : std::uint8_t {
  None = 0,
  STR,
  DEX,
  INT,
  LUK,
  MaxHP,
  MaxMP,
  ATK,
  MAG,
  CriticalPct,
  CriticalDamage,
  Damage,
  AllStats,
  IgnoreDF,
  BossATK,
  CooldownReduction,
  MesoAcquiredRate,
  ItemDropRate,
  STR9,
  DEX9,
  INT9,
  LUK9,
  ETC,
};

enum class PP : std::uint8_t { Percent = 0, Plus = 1 };

enum class SetName : std::int32_t {
  NULL_ = 0,
  BossTrinket,
  DawnBoss,
  BlackBossTrinket,
  SevenDays,
  Meister,
  ImmortalHero,
  ImmortalMeisterHero,
  EternalHero,
  EternalMeisterHero,
  Rootabis_Warrior,
  Rootabis_Magician,
  Rootabis_Bowman,
  Rootabis_Thief,
  Rootabis_Pirate,
  Absolute_Warrior,
  Absolute_Magician,
  Absolute_Bowman,
  Absolute_Thief,
  Absolute_Pirate,
  Arcane_Warrior,
  Arcane_Magician,
  Arcane_Bowman,
  Arcane_Thief,
  Arcane_Pirate,
  Eternel_Warrior,
  Eternel_Magician,
  Eternel_Bowman,
  Eternel_Thief,
  Eternel_Pirate,
};
inline constexpr int kSetNameLast = static_cast<int>(SetName::Eternel_Pirate);

enum class CharacterClassGroup : std::uint8_t {
  NULL_ = 0,  // common to all groups
  Warrior,
  Magician,
  Bowman,
  Thief,
  Pirate,
  Hybrid,  // the one class Xenon: wears thief and pirate items
  Fail,    // browser entries that stand for no item
};

// group * 1000 + position of the class in its group's chooser
enum class CharacterClass : std::int32_t {
  NULL_ = 0,
  Hero = 1001,
  Paladin,
  DarkKnight,
  SoulMaster,
  Mihile,
  Blaster,
  DemonSlayer,
  DemonAvenger,
  Aran,
  Kaiser,
  Adele,
  Zero,
  ArchMage_FP = 2001,
  ArchMage_IL,
  Bishop,
  FlameWizard,
  BattleMage,
  Evan,
  Luminous,
  Illium,
  Lara,
  Kinesis,
  Bowmaster = 3001,
  Marksman,
  Pathfinder,
  WindBreaker,
  WildHunter,
  Mercedes,
  Kain,
  NightLord = 4001,
  Shadower,
  DualBlade,
  NightWalker,
  Phantom,
  Cadena,
  Khali,
  HoYoung,
  Viper = 5001,
  Captain,
  CannonShooter,
  Striker,
  Mechanic,
  Eunwol,
  AngelicBuster,
  Ark,
  Xenon = 6001,
};

enum class stats : std::int32_t { Basic = 0, Additional, Spell, StarForce, None };

enum class SnapDirection : std::int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace temset
