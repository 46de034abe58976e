#include "storage/name_collation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/utf8.h"

namespace temset {
namespace {

// What a position of a name is, in the order of the groups.
enum class Group { Digits, Hangul, Latin, Other };

struct Unit {
  Group group = Group::Other;
  // Hangul: the consonant's place among the compatibility consonants (ㄱ 0 … ㅎ 29, 30 for a lone vowel),
  // the vowel + 1 (0 for a lone consonant) and the final (0 for none). Latin: the lower-case letter.
  // Other: the code point (a byte that is no UTF-8 above every code point).
  int first = 0, second = 0, third = 0;
  std::string_view digits;  // Digits: the run without its leading zeros
};

constexpr char32_t kSyllableFirst = 0xAC00, kSyllableLast = 0xD7A3;
constexpr char32_t kConsonantFirst = 0x3131, kConsonantLast = 0x314E;  // ㄱ … ㅎ, clusters among them
constexpr char32_t kVowelFirst = 0x314F, kVowelLast = 0x3163;          // ㅏ … ㅣ
constexpr int kLoneVowel = 30;
// The 19 initial consonants of the syllables, as places among the compatibility consonants.
constexpr std::array<int, 19> kInitialPlace{0, 1, 3, 6, 7, 8, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

Unit SyllableUnit(int initial, int vowel, int final) {
  return {Group::Hangul, kInitialPlace[static_cast<std::size_t>(initial)], vowel + 1, final, {}};
}

// The units of a name; with `runs`, a run of digits is one unit, else each digit is one.
std::vector<Unit> UnitsOf(std::string_view s, bool runs) {
  std::vector<Unit> units;
  std::vector<char32_t> cps;
  std::vector<std::size_t> starts;
  units.reserve(s.size());
  cps.reserve(s.size());
  starts.reserve(s.size() + 1);
  for (std::size_t i = 0; i < s.size();) {
    starts.push_back(i);
    char32_t cp = 0;
    if (!utf8::NextCodePoint(s, i, cp)) cp = 0x110000 + static_cast<unsigned char>(s[i++]);
    cps.push_back(cp);
  }
  starts.push_back(s.size());
  for (std::size_t k = 0; k < cps.size();) {
    const char32_t cp = cps[k];
    const auto at = [&](std::size_t j) { return j < cps.size() ? cps[j] : char32_t{0}; };
    if (cp >= U'0' && cp <= U'9') {
      std::size_t end = k + 1;
      if (runs)
        while (end < cps.size() && at(end) >= U'0' && at(end) <= U'9') ++end;
      std::string_view run = s.substr(starts[k], starts[end] - starts[k]);
      while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
      units.push_back({Group::Digits, 0, 0, 0, run});
      k = end;
    } else if (cp >= kSyllableFirst && cp <= kSyllableLast) {
      const int index = static_cast<int>(cp - kSyllableFirst);
      units.push_back(SyllableUnit(index / 588, index % 588 / 28, index % 28));
      ++k;
    } else if (cp >= 0x1100 && cp <= 0x1112 && at(k + 1) >= 0x1161 && at(k + 1) <= 0x1175) {
      // A syllable spelt in conjoining jamo: initial, vowel, maybe a final.
      const bool final = at(k + 2) >= 0x11A8 && at(k + 2) <= 0x11C2;
      units.push_back(SyllableUnit(static_cast<int>(cp - 0x1100), static_cast<int>(at(k + 1) - 0x1161),
                                   final ? static_cast<int>(at(k + 2) - 0x11A7) : 0));
      k += final ? 3 : 2;
    } else if (cp >= kConsonantFirst && cp <= kConsonantLast) {
      units.push_back({Group::Hangul, static_cast<int>(cp - kConsonantFirst), 0, 0, {}});
      ++k;
    } else if (cp >= kVowelFirst && cp <= kVowelLast) {
      units.push_back({Group::Hangul, kLoneVowel, static_cast<int>(cp - kVowelFirst) + 1, 0, {}});
      ++k;
    } else if ((cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z')) {
      units.push_back({Group::Latin, static_cast<int>(cp | 0x20), 0, 0, {}});
      ++k;
    } else {
      units.push_back({Group::Other, static_cast<int>(cp), 0, 0, {}});
      ++k;
    }
  }
  return units;
}

int Compare(const Unit& a, const Unit& b) {
  if (a.group != b.group) return a.group < b.group ? -1 : 1;
  if (a.group == Group::Digits) {
    if (a.digits.size() != b.digits.size()) return a.digits.size() < b.digits.size() ? -1 : 1;
    return a.digits.compare(b.digits) < 0 ? -1 : a.digits == b.digits ? 0 : 1;
  }
  for (const auto& [x, y] : {std::pair{a.first, b.first}, {a.second, b.second}, {a.third, b.third}})
    if (x != y) return x < y ? -1 : 1;
  return 0;
}

// A typed unit finds a unit of the name: the same one, or a lone consonant the syllable it begins.
bool Finds(const Unit& typed, const Unit& name) {
  if (typed.group == Group::Hangul && typed.second == 0 && name.group == Group::Hangul) return typed.first == name.first;
  return Compare(typed, name) == 0;
}

}  // namespace

// Each unit as bytes that compare as the units do: its group (1 to 4), then fixed-size parts, a run of digits
// with its length first; 0 ends the units (a name that is the start of another comes first), and the name's
// own bytes follow for the last word.
std::string SettingNameKey(std::string_view name) {
  std::string key;
  key.reserve(4 * name.size() + 1);
  const auto byte = [&key](int value) { key += static_cast<char>(static_cast<unsigned char>(value)); };
  for (const Unit& u : UnitsOf(name, true)) {
    byte(static_cast<int>(u.group) + 1);
    switch (u.group) {
      case Group::Digits: {
        const std::size_t length = std::min<std::size_t>(u.digits.size(), 0xFFFF);
        byte(static_cast<int>(length >> 8));
        byte(static_cast<int>(length & 0xFF));
        key.append(u.digits.substr(0, length));
        break;
      }
      case Group::Hangul:
        byte(u.first);
        byte(u.second);
        byte(u.third);
        break;
      case Group::Latin:
        byte(u.first);
        break;
      case Group::Other:  // below 0x110100: three bytes
        byte(u.first >> 16);
        byte((u.first >> 8) & 0xFF);
        byte(u.first & 0xFF);
        break;
    }
  }
  byte(0);
  key.append(name);
  return key;
}

int CompareSettingNames(std::string_view a, std::string_view b) {
  const int c = SettingNameKey(a).compare(SettingNameKey(b));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool NameMatchesFilter(std::string_view name, std::string_view filter) {
  std::vector<Unit> typed = UnitsOf(filter, false);
  std::erase_if(typed, [](const Unit& u) { return u.group == Group::Other && u.first == U' '; });
  if (typed.empty()) return true;
  const std::vector<Unit> units = UnitsOf(name, false);
  if (typed.size() > units.size()) return false;
  for (std::size_t start = 0; start + typed.size() <= units.size(); ++start) {
    std::size_t k = 0;
    while (k < typed.size() && Finds(typed[k], units[start + k])) ++k;
    if (k == typed.size()) return true;
  }
  return false;
}

}  // namespace temset
