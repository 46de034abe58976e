#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The rows of the item detail panel, top to bottom: one table from which the panel fills its rows, the
// screen registers their models and the front end draws them.
namespace temset {

enum class InfoRow : std::uint8_t {
  ClassGroup,
  Kind,
  Level,
  STR,
  DEX,
  INT,
  LUK,
  MaxHP,
  MaxMP,
  MaxHP_Per,
  MaxMP_Per,
  DF,
  ATK,
  MAG,
  BossATK,
  IgnoreDF,
  AllStats,
  Damage,
  Arc,
  CriPro,
  CriDamage,
  Upgrades,
  Trade,
  Potential,
  PotentialLine1,
  PotentialLine2,
  PotentialLine3,
  AdditionalPotential,
  AdditionalPotentialLine1,
  AdditionalPotentialLine2,
  AdditionalPotentialLine3,
  Exceptional,
  Soul,
  SoulOption,
};

// How a row is drawn and when it is shown.
enum class InfoRowKind : std::uint8_t {
  Fixed,        // caption and value, for every item
  Stat,         // caption coloured by the row's layers and value, while the row's total is above 0
  Heading,      // a potential's heading, written per item, for every item
  Line,         // one line of the heading or the soul above it
  Exceptional,  // the exceptional lines under their caption, while the item has such lines
  Soul,         // the soul's name, while the item has a soul
};

struct InfoRowEntry {
  InfoRow row;
  std::string_view key;      // its registered names are built from it
  std::string_view caption;  // the fixed caption; "" where the panel writes it or there is none
  InfoRowKind kind;
};

inline constexpr std::array<InfoRowEntry, 34> kInfoRows{{
    {InfoRow::ClassGroup, "classGroup", "직업군", InfoRowKind::Fixed},
    {InfoRow::Kind, "kind", "분류", InfoRowKind::Fixed},
    {InfoRow::Level, "level", "요구 레벨", InfoRowKind::Fixed},
    {InfoRow::STR, "STR", "STR", InfoRowKind::Stat},
    {InfoRow::DEX, "DEX", "DEX", InfoRowKind::Stat},
    {InfoRow::INT, "INT", "INT", InfoRowKind::Stat},
    {InfoRow::LUK, "LUK", "LUK", InfoRowKind::Stat},
    {InfoRow::MaxHP, "maxHP", "최대 HP", InfoRowKind::Stat},
    {InfoRow::MaxMP, "maxMP", "최대 MP", InfoRowKind::Stat},
    // The percent parts of max HP and MP carry the same captions; their values end in "%".
    {InfoRow::MaxHP_Per, "maxHP_Per", "최대 HP", InfoRowKind::Stat},
    {InfoRow::MaxMP_Per, "maxMP_Per", "최대 MP", InfoRowKind::Stat},
    {InfoRow::DF, "DF", "방어력", InfoRowKind::Stat},
    {InfoRow::ATK, "ATK", "공격력", InfoRowKind::Stat},
    {InfoRow::MAG, "MAG", "마력", InfoRowKind::Stat},
    {InfoRow::BossATK, "bossATK", "보스 몬스터 공격 시 데미지", InfoRowKind::Stat},
    {InfoRow::IgnoreDF, "ignoreDF", "몬스터 방어율 무시", InfoRowKind::Stat},
    {InfoRow::AllStats, "allStats", "올스탯", InfoRowKind::Stat},
    {InfoRow::Damage, "damage", "데미지", InfoRowKind::Stat},
    {InfoRow::Arc, "arc", "아케인포스", InfoRowKind::Stat},
    {InfoRow::CriPro, "criPro", "크리티컬 확률", InfoRowKind::Stat},
    {InfoRow::CriDamage, "criDamage", "크리티컬 데미지", InfoRowKind::Stat},
    {InfoRow::Upgrades, "upgrades", "업그레이드 가능 횟수", InfoRowKind::Fixed},
    {InfoRow::Trade, "trade", "교환", InfoRowKind::Fixed},
    {InfoRow::Potential, "potential", "", InfoRowKind::Heading},
    {InfoRow::PotentialLine1, "potential1", "", InfoRowKind::Line},
    {InfoRow::PotentialLine2, "potential2", "", InfoRowKind::Line},
    {InfoRow::PotentialLine3, "potential3", "", InfoRowKind::Line},
    {InfoRow::AdditionalPotential, "additionalPotential", "", InfoRowKind::Heading},
    {InfoRow::AdditionalPotentialLine1, "additionalPotential1", "", InfoRowKind::Line},
    {InfoRow::AdditionalPotentialLine2, "additionalPotential2", "", InfoRowKind::Line},
    {InfoRow::AdditionalPotentialLine3, "additionalPotential3", "", InfoRowKind::Line},
    {InfoRow::Exceptional, "exceptional", "익셉셔널", InfoRowKind::Exceptional},
    {InfoRow::Soul, "soul", "", InfoRowKind::Soul},
    {InfoRow::SoulOption, "soulOption", "", InfoRowKind::Line},
}};
inline constexpr std::size_t kInfoRowCount = kInfoRows.size();

// The table is indexed by its rows.
constexpr bool InfoRowsInOrder() {
  for (std::size_t i = 0; i < kInfoRows.size(); ++i)
    if (static_cast<std::size_t>(kInfoRows[i].row) != i) return false;
  return static_cast<std::size_t>(InfoRow::SoulOption) + 1 == kInfoRowCount;
}
static_assert(InfoRowsInOrder());

constexpr std::size_t Index(InfoRow row) { return static_cast<std::size_t>(row); }
constexpr const InfoRowEntry& EntryOf(InfoRow row) { return kInfoRows[Index(row)]; }

// What the front end's delegates are told a row is.
constexpr std::string_view KindName(InfoRowKind kind) {
  switch (kind) {
    case InfoRowKind::Fixed: return "fixed";
    case InfoRowKind::Stat: return "stat";
    case InfoRowKind::Heading: return "heading";
    case InfoRowKind::Line: return "line";
    case InfoRowKind::Exceptional: return "exceptional";
    case InfoRowKind::Soul: return "soul";
  }
  return "";
}

// A potential: its heading and its three lines.
struct PotentialRows {
  InfoRow heading;
  std::array<InfoRow, 3> lines;
  std::string_view caption;
};
inline constexpr PotentialRows kPotentialRows{
    InfoRow::Potential, {InfoRow::PotentialLine1, InfoRow::PotentialLine2, InfoRow::PotentialLine3}, "잠재옵션"};
inline constexpr PotentialRows kAdditionalPotentialRows{
    InfoRow::AdditionalPotential,
    {InfoRow::AdditionalPotentialLine1, InfoRow::AdditionalPotentialLine2, InfoRow::AdditionalPotentialLine3},
    "에디셔널 잠재옵션"};

}  // namespace temset
