#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "model/enums.h"

// The souls a weapon can take: the soul chooser's labels, the option list of each soul group and the
// words that go before the name of a soul of the flat lists. The chooser's option number is what the
// rules go by.
namespace temset {

// The soul chooser, option by option: 0 to 12 the great souls, 13 and 14 two souls of the flat lists.
inline constexpr std::array<std::string_view, 15> kSoulNames{
    "위대한 시그너스의 소울",            // 0
    "위대한 매그너스의 소울",            // 1
    "위대한 피에르의 소울",              // 2
    "위대한 반반의 소울",                // 3
    "위대한 블러디퀸의 소울",            // 4
    "위대한 벨룸의 소울",                // 5
    "위대한 스우의 소울",                // 6
    "위대한 데미안의 소울",              // 7
    "위대한 가디언 엔젤 슬라임의 소울",  // 8
    "위대한 루시드의 소울",              // 9
    "위대한 윌의 소울",                  // 10
    "위대한 더스크의 소울",              // 11
    "위대한 진 힐라의 소울",             // 12
    "반 레온의 소울",                    // 13
    "자쿰의 소울",                       // 14
};

// Souls 0 to 12.
inline constexpr std::array<std::string_view, 7> kGreatSoulOptions{
    "공격력 : +3%",
    "마력 : +3%",
    "보스 몬스터 공격 시 데미지 : +7%",
    "몬스터 방어율 무시 : +7%",
    "크리티컬 확률 : +12%",
    "올스탯 : +5%",
    "최대 HP : +2000",
};
// Soul 13.
inline constexpr std::array<std::string_view, 7> kSoul13Options{
    "STR : +7", "DEX : +7", "INT : +7", "LUK : +7", "ALL : +5", "HP : +300", "MP : +300",
};
// Soul 14.
inline constexpr std::array<std::string_view, 7> kSoul14Options{
    "STR : +4", "DEX : +4", "INT : +4", "LUK : +4", "ALL : +2", "HP : +180", "MP : +180",
};

// Before the name of soul 13 or 14, by the option chosen: one word per option of the flat lists, each
// ending in a space.
inline constexpr std::array<std::string_view, 7> kSoulNamePrefixes{
    "기운찬 ", "날렵한 ", "총명한 ", "놀라운 ", "화려한 ", "강인한 ", "풍부한 ",
};

inline constexpr int kLastGreatSoul = 12;
inline constexpr int kSoul13 = 13;
inline constexpr int kSoul14 = 14;
static_assert(kSoulNames.size() == kSoul14 + 1, "every soul of the chooser belongs to a group");
static_assert(kSoulNamePrefixes.size() == kSoul13Options.size() && kSoulNamePrefixes.size() == kSoul14Options.size(),
              "one prefix per option of the flat lists");

// The options of soul option `s`; none below 0 or from 15 on.
constexpr std::span<const std::string_view> SoulOptionList(int s) {
  if (s >= 0 && s <= kLastGreatSoul) return kGreatSoulOptions;
  if (s == kSoul13) return kSoul13Options;
  if (s == kSoul14) return kSoul14Options;
  return {};
}

// What goes before the name of soul `s` with its option `o`: "" unless s is 13 or 14 and o one of their
// options.
constexpr std::string_view SoulNamePrefix(int s, int o) {
  if ((s != kSoul13 && s != kSoul14) || o < 0 || static_cast<std::size_t>(o) >= kSoulNamePrefixes.size()) return {};
  return kSoulNamePrefixes[static_cast<std::size_t>(o)];
}

// A weapon and the second weapon of Zero take a soul; a blade does not.
constexpr bool TakesSoul(ItemType type) { return type == ItemType::Weapon || type == ItemType::Lapis; }

}  // namespace temset
