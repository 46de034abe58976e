#include "storage/name_collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace temset {
namespace {

// 한 spelt in conjoining jamo (U+1112 U+1161 U+11AB), as some systems name files.
const std::string kJamoHan = "\u1112\u1161\u11AB";

// Each name before the next, worked out by hand: digit runs by value first; Hangul by initial consonant
// (a lone consonant before its syllables, ㄲ after every ㄱ syllable), vowel, final (none first); a lone vowel
// after ㅎ; then Latin without case (A before a only as the last resort, by bytes); then the rest.
const std::vector<std::string> kSorted{
    "1차", "2차", "10차",     // 2 < 10 by value
    "ㄱ", "가", "가2",        // the consonant alone, the syllable, the syllable and more; a digit before Hangul
    "가나", "각", "갸",       // 가 (no final) before 각; ㅏ before ㅑ
    "깋", "ㄲ", "까",         // ㄱ's last syllable, then ㄲ alone and its first
    "나", "보스", "보스2", "보스10", "보스가",
    "하", kJamoHan, "한", "할",  // jamo 한 as 한 (ㄴ before ㄹ), before the syllable by bytes (E1 < ED)
    "ㅏ",                      // a lone vowel after ㅎ
    "Abc", "abc", "Boss", "zz", "Ω",
};

TEST(NameCollation, OrdersNamesAsAKoreanListDoes) {
  for (std::size_t i = 0; i < kSorted.size(); ++i)
    for (std::size_t j = 0; j < kSorted.size(); ++j) {
      const int c = CompareSettingNames(kSorted[i], kSorted[j]);
      EXPECT_EQ(c < 0, i < j) << i << " vs " << j;
      EXPECT_EQ(c == 0, i == j) << i << " vs " << j;
    }
  std::vector<std::string> shuffled = kSorted;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::sort(shuffled.begin(), shuffled.end(), SettingNameBefore);
  EXPECT_EQ(shuffled, kSorted);
}

TEST(NameCollation, EqualValuesAndBrokenBytesStillHaveAnOrder) {
  EXPECT_LT(CompareSettingNames("02", "2"), 0);  // equal value: by bytes
  EXPECT_LT(CompareSettingNames("2", "03"), 0);  // by value first
  EXPECT_LT(CompareSettingNames("az", "a\xff"), 0);  // a byte that is no UTF-8 after every letter
  EXPECT_LT(CompareSettingNames("a\U0010FFFF", "a\xff"), 0);  // and after every code point
  EXPECT_GT(CompareSettingNames("a\xff", "a"), 0);
  EXPECT_EQ(CompareSettingNames("", ""), 0);
  EXPECT_LT(CompareSettingNames("", "0"), 0);
}

TEST(NameCollation, TheFilterFindsLettersSyllablesAndInitialConsonants) {
  struct Case {
    std::string name, filter;
    bool found;
  };
  const std::vector<Case> cases{
      {"보스용", "", true},
      {"보스용", "스용", true},
      {"보스용", "ㅂㅅ", true},    // initial consonants
      {"보스용", "ㅅㅇ", true},
      {"보스용", "보ㅅ", true},
      {"보스용", "ㅂㅇ", false},   // not side by side
      {"보스용", "복", false},     // a syllable is itself, not its start
      {"보스용", "보스용사", false},
      {"까치", "ㄱ", false},       // ㄲ is not ㄱ
      {"ㄱ자", "ㄱ", true},
      {"Boss2", "boss", true},     // either case
      {"Boss2", "SS2", true},
      {"보스10", "1", true},       // a digit inside a number
      {"보스10", "01", false},
      {"사냥용", "사냥 용", true},  // spaces typed are ignored
      {kJamoHan + "글", "한", true},
      {kJamoHan + "글", "ㅎㄱ", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NameMatchesFilter(c.name, c.filter), c.found) << c.name << " / " << c.filter;
}

}  // namespace
}  // namespace temset
