/*
 * Converts one option line between text and an option, a number and a percent-or-plus mark. The
 * constructor splits the text at colons, looks up the key in two tables and parses the number;
 * ToString goes back through the first table alone. An unknown key gives ETC, while a bad number
 * or a second colon is logged and leaves the default None.
 */
#include "model/potential.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace temset {
namespace {

struct LineKey {
  std::string_view key;      // the text before the colon, trailing space included
  PotentialOption option;
  std::string_view display;  // what ToString writes before the number
};

constexpr std::string_view kCooldownKey = "모든 스킬의 재사용 대기시간 ";
constexpr std::string_view kCooldownTail = "초(10초 이하는 5%감소, 5초 미만으로 감소 불가)";

// The first six kinds are shown under their member names, not the Korean words they are read from.
constexpr std::array<LineKey, 21> kLineKeys{{
    {"STR ", PotentialOption::STR, "STR : +"},
    {"DEX ", PotentialOption::DEX, "DEX : +"},
    {"INT ", PotentialOption::INT, "INT : +"},
    {"LUK ", PotentialOption::LUK, "LUK : +"},
    {"최대 HP ", PotentialOption::MaxHP, "MaxHP : +"},
    {"최대 MP ", PotentialOption::MaxMP, "MaxMP : +"},
    {"공격력 ", PotentialOption::ATK, "공격력 : +"},
    {"마력 ", PotentialOption::MAG, "마력 : +"},
    {"크리티컬 확률 ", PotentialOption::CriticalPct, "크리티컬 확률 : +"},
    {"크리티컬 데미지 ", PotentialOption::CriticalDamage, "크리티컬 데미지 : +"},
    {"데미지 ", PotentialOption::Damage, "데미지 : +"},
    {"올스탯 ", PotentialOption::AllStats, "올스탯 : +"},
    {"몬스터 방어율 무시 ", PotentialOption::IgnoreDF, "몬스터 방어율 무시 : +"},
    {"보스 몬스터 공격 시 데미지 ", PotentialOption::BossATK, "보스 몬스터 공격 시 데미지 : +"},
    {kCooldownKey, PotentialOption::CooldownReduction, "모든 스킬의 재사용 대기시간 : -"},
    {"메소 획득량 ", PotentialOption::MesoAcquiredRate, "메소 획득량 : +"},
    {"아이템 드롭률 ", PotentialOption::ItemDropRate, "아이템 드롭률 : +"},
    {"캐릭터 기준 9레벨 당 STR ", PotentialOption::STR9, "캐릭터 기준 9레벨 당 STR : +"},
    {"캐릭터 기준 9레벨 당 DEX ", PotentialOption::DEX9, "캐릭터 기준 9레벨 당 DEX : +"},
    {"캐릭터 기준 9레벨 당 INT ", PotentialOption::INT9, "캐릭터 기준 9레벨 당 INT : +"},
    {"캐릭터 기준 9레벨 당 LUK ", PotentialOption::LUK9, "캐릭터 기준 9레벨 당 LUK : +"},
}};

// Keys that are read but never written: the flat options of the soul chooser name all stats, max HP and
// max MP this way. Such lines are shown under the keys above.
constexpr std::array<LineKey, 3> kReadOnlyKeys{{
    {"ALL ", PotentialOption::AllStats, "올스탯 : +"},
    {"HP ", PotentialOption::MaxHP, "MaxHP : +"},
    {"MP ", PotentialOption::MaxMP, "MaxMP : +"},
}};

// The whole key must match, trailing space included, so "크리티컬 데미지 " is never taken for "데미지 ".
const LineKey* FindKey(std::string_view key) {
  for (const auto& k : kLineKeys)
    if (k.key == key) return &k;
  for (const auto& k : kReadOnlyKeys)
    if (k.key == key) return &k;
  return nullptr;
}

// from_chars accepts a minus but no plus, so a leading plus is stripped first. Empty text,
// leftover characters and a number too large for int all give nullopt: "12" is 12, "12a" is
// nothing.
std::optional<int> ReadInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Potential::Potential(std::string_view str) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto colon = str.find(':', start);
    pieces.push_back(str.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }

  if (pieces.size() == 1) {
    // The sealed text keeps the default None; other text without a colon, the empty string
    // included, becomes ETC.
    if (str != kSealedPotentialText) potentialOption = PotentialOption::ETC;
    return;
  }
  if (pieces.size() > 2) {
    log::Error("잠재능력 오류! : " + std::string(str));
    return;
  }

  const std::string_view key = pieces[0];
  const std::string_view rest = pieces[1];
  if (key.empty()) return;

  const LineKey* known = FindKey(key);
  if (known == nullptr) {
    potentialOption = PotentialOption::ETC;
    return;
  }

  // A value that is not a whole number leaves the line empty rather than half-read.
  std::optional<int> value;
  PP pp = PP::Plus;
  if (known->option == PotentialOption::CooldownReduction) {
    // In " -2초" byte 0 is the space, byte 1 the minus and byte 2 the digit. The minus is not
    // stored; ToString writes it back as fixed text.
    if (rest.size() > 2) value = ReadInt(rest.substr(2, 1));
  } else if (rest.size() >= 2) {
    std::string_view number = rest.substr(2);
    if (!rest.empty() && rest.back() == '%') {
      pp = PP::Percent;
      // Drops two bytes in front and the percent sign behind: " +3%" has 4 bytes, so substr(2, 1)
      // gives "3". The size test keeps size() - 3 from wrapping round when rest is only two bytes.
      number = rest.size() >= 3 ? rest.substr(2, rest.size() - 3) : std::string_view{};
    }
    value = ReadInt(number);
  }
  if (!value) {
    log::Error("잠재능력 오류! : " + std::string(str));
    return;
  }
  potentialOption = known->option;
  potentialValue = *value;
  percentOrPlus = pp;
}

std::string Potential::ToString() const {
  if (potentialOption == PotentialOption::None) return "";
  // This line has text after its number, so it is written ahead of the table loop, and
  // percentOrPlus plays no part.
  if (potentialOption == PotentialOption::CooldownReduction)
    return std::string("모든 스킬의 재사용 대기시간 : -") + std::to_string(potentialValue) + std::string(kCooldownTail);
  // Rows are found by option, not by key: "HP : +100" is read as MaxHP and comes out as "MaxHP :
  // +100".
  for (const auto& k : kLineKeys) {
    if (k.option != potentialOption) continue;
    std::string text(k.display);
    text += std::to_string(potentialValue);
    if (percentOrPlus == PP::Percent) text += '%';
    return text;
  }
  // Reached by ETC and by any other option without a row in kLineKeys.
  return "-잡옵-";
}

}  // namespace temset
