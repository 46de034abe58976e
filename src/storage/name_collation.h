#pragma once

#include <string>
#include <string_view>

// The order of setting names in the list and the list's name filter.
namespace temset {

// Korean order, as a Korean reader scans a list: a run of digits first (by its value, so 보스2 comes before
// 보스10), then Hangul in 가나다 order (a lone consonant such as ㄱ before the syllables it begins, 가 before
// 각 before 까; a lone vowel after ㅎ), then Latin letters without regard to case, then anything else by
// code point. Position by position; a name that is the start of another comes first. Hangul stored as
// jamo (as some systems name files) counts as the syllables it spells. Names equal so far are told apart
// by their bytes, so the order is total. Negative, zero or positive, as a is before, equal to or after b.
int CompareSettingNames(std::string_view a, std::string_view b);

inline bool SettingNameBefore(std::string_view a, std::string_view b) { return CompareSettingNames(a, b) < 0; }

// Bytes whose plain order (as std::string compares) is the order above: a list sorts by them without
// decoding a name at every comparison.
std::string SettingNameKey(std::string_view name);

// Whether the name contains what was typed into the filter, as the order sees characters: Latin letters
// of either case, and a lone consonant stands for any syllable it begins (ㅂㅅ finds 보스). Spaces typed are
// ignored; an empty filter keeps every name.
bool NameMatchesFilter(std::string_view name, std::string_view filter);

}  // namespace temset
