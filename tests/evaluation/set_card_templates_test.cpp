/*
 * Checks the parser that turns tab-separated card text into one template per set, and the loader
 * that reads that text from a resource folder. Texts built in memory go straight to
 * ParseSetCardTemplates, with SmallCards supplying the cards of the other sets, because a text
 * that leaves a set without a card is refused. The malformed texts are a table of parameters, each
 * with the exact message it must give. The last tests go through LoadSetCardTemplates, first over
 * a temporary folder and then over the shipped resources; there an error arrives in the log
 * instead of in a string.
 */
#include "evaluation/set_card_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/enum_names.h"
#include "model/my_extension.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// A one-piece card for every set from `first` on, each five lines long.
std::string SmallCards(int first = 1) {
  std::string text;
  for (int n = first; n <= kSetNameLast; ++n) {
    // The result of MemberName is dereferenced unchecked, so each number from 1 to kSetNameLast
    // must have a name in kSetNameMembers.
    text += "set\t" + std::string(*MemberName(kSetNameMembers, static_cast<SetName>(n))) + "\tT\n";
    // This is the least a valid card can hold: one piece, a tier that needs no more than that
    // piece, and one text row and one option line, since a tier lacking either is refused.
    text += "piece\tRing\tR\ntier\t1\ntext\t1세트 효과\nline\tSTR : +1\n";
  }
  return text;
}

TEST(SetCardTemplates, ReadsACardWithAnyOfKindPiecesMultiLineTextsAndCrLf) {
  // The line ends are mixed on purpose. The row ending in "any" has CRLF, so a carriage return
  // left on the last field would make it an unknown word instead of "any".
  const std::string card =
      "# comment\r\n"
      "\n"
      "set\tBossTrinket\t보스 장신구 세트\r\n"
      "piece\tRing\t실버블라썸 링\r\n"
      "piece\tEmblem\t미트라의 분노\tany\r\n"
      "tier\t1\n"
      "text\t1세트 효과\n"
      "text\t공격력, 마력 +10\n"
      "line\t공격력 : +10\n"
      "line\t마력 : +10\n"
      "tier\t2\n"
      "text\t2세트 효과\n"
      "line\t보스 몬스터 공격 시 데미지 : +30%\n";
  std::string error;
  // BossTrinket is set number 1, so the filler starts at 2; starting at 1 would give that set a
  // second card, which is an error.
  const auto prefabs = ParseSetCardTemplates(card + SmallCards(2), error);
  ASSERT_TRUE(prefabs) << error;
  const SetCardTemplate& t = (*prefabs)[1];
  EXPECT_EQ(t.setName, "보스 장신구 세트");
  EXPECT_EQ(t.itemNames, (std::vector<std::string>{"실버블라썸 링", "미트라의 분노"}));
  EXPECT_EQ(t.itemTypes, (std::vector<ItemType>{ItemType::Ring, ItemType::Emblem}));
  EXPECT_EQ(t.choose1Array, (std::vector<bool>{false, true}));
  EXPECT_EQ(t.setCounts, (std::vector<int>{1, 2}));
  // Text rows of one tier are joined by a line break, so the two rows of tier 1 become one string,
  // while tier 2 keeps its single row without a trailing break.
  EXPECT_EQ(t.optionTexts, (std::vector<std::string>{"1세트 효과\n공격력, 마력 +10", "2세트 효과"}));
  ASSERT_EQ(t.potentials_2Array.size(), 2u);
  EXPECT_EQ(t.potentials_2Array[0].potentials,
            (std::vector<Potential>{{PotentialOption::ATK, 10, PP::Plus}, {PotentialOption::MAG, 10, PP::Plus}}));
  EXPECT_EQ(t.potentials_2Array[1].potentials, (std::vector<Potential>{{PotentialOption::BossATK, 30, PP::Percent}}));
  // The result is indexed by set number, and index 0 belongs to the NULL set, which can have no
  // card.
  EXPECT_TRUE((*prefabs)[0].empty());
}

struct BadCase {
  const char* what;
  std::string text;  // put in front of the cards of the other sets
  // The complete message. Its line number counts from 1 in the joined text, and since the bad text
  // comes first, the filler behind it does not shift the number.
  std::string error;
};

class SetCardTemplatesMalformed : public ::testing::TestWithParam<BadCase> {};

TEST_P(SetCardTemplatesMalformed, IsReportedWithItsLine) {
  const BadCase& c = GetParam();
  std::string error;
  testing::LogCapture log;  // a bad option line also shows in the potential parser's own log
  // The filler cards complete the other sets, so the fault in the case's own text is what gets
  // reported.
  EXPECT_FALSE(ParseSetCardTemplates(c.text + SmallCards(2), error)) << c.what;
  EXPECT_EQ(error, c.error) << c.what;
}

const std::string kSet = "set\tBossTrinket\tT\n";
const std::string kPiece = "piece\tRing\tR\n";
const std::string kTier = "tier\t1\ntext\tt\nline\tSTR : +1\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, SetCardTemplatesMalformed,
    ::testing::Values(
        BadCase{"unknown row kind", "sets\tBossTrinket\tT\n", "set cards line 1: unknown row kind: sets"},
        BadCase{"piece before a set", kPiece, "set cards line 1: 'piece' before the first set"},
        BadCase{"unknown set", "set\tBoss\tT\n", "set cards line 1: unknown set: Boss"},
        BadCase{"the NULL set", "set\tNULL\tT\n", "set cards line 1: unknown set: NULL"},
        BadCase{"set without a title", "set\tBossTrinket\t\n", "set cards line 1: set without a title"},
        BadCase{"set with a field too many", "set\tBossTrinket\tT\tX\n",
                "set cards line 1: 'set' needs 2 field(s) after it, has 3"},
        BadCase{"a set twice", kSet + kPiece + kTier + kSet, "set cards line 6: second card for set BossTrinket"},
        BadCase{"unknown kind", kSet + "piece\tRing2\tR\n", "set cards line 2: unknown item kind: Ring2"},
        BadCase{"the empty kind", kSet + "piece\tNULL\tR\n", "set cards line 2: unknown item kind: NULL"},
        BadCase{"piece without a name", kSet + "piece\tRing\t\n", "set cards line 2: piece without a name"},
        BadCase{"a word other than any", kSet + "piece\tRing\tR\tall\n",
                "set cards line 2: the fourth field of a piece is 'any' or nothing: all"},
        BadCase{"two pieces of one name", kSet + kPiece + kPiece, "set cards line 3: second piece named R"},
        BadCase{"count zero", kSet + kPiece + "tier\t0\n", "set cards line 3: piece count is not a positive number: 0"},
        BadCase{"count with a tail", kSet + kPiece + "tier\t1x\n",
                "set cards line 3: piece count is not a positive number: 1x"},
        BadCase{"count too large", kSet + kPiece + "tier\t99999999999\n",
                "set cards line 3: piece count is not a positive number: 99999999999"},
        BadCase{"counts that do not rise", kSet + kPiece + "piece\tRing\tS\n" + kTier + kTier,
                "set cards line 7: piece counts must rise: 1 after 1"},
        BadCase{"a tier beyond the pieces", kSet + kPiece + "tier\t2\ntext\tt\nline\tSTR : +1\n",
                "set cards line 1: a tier needs 2 pieces but the set has 1"},
        BadCase{"text before a tier", kSet + kPiece + "text\tt\n",
                "set cards line 3: 'text' before the first tier of the set"},
        BadCase{"tier without text", kSet + kPiece + "tier\t1\nline\tSTR : +1\n",
                "set cards line 3: tier without text"},
        BadCase{"tier without lines", kSet + kPiece + "tier\t1\ntext\tt\n",
                "set cards line 3: tier without option lines"},
        BadCase{"line of no evaluated kind", kSet + kPiece + "tier\t1\ntext\tt\nline\t올스탯 +10\n",
                "set cards line 5: not an option line: 올스탯 +10"},
        BadCase{"line of an unknown key", kSet + kPiece + "tier\t1\ntext\tt\nline\t체력 : +10\n",
                "set cards line 5: not an option line: 체력 : +10"},
        BadCase{"line with a fraction", kSet + kPiece + "tier\t1\ntext\tt\nline\tSTR : +1.5\n",
                "set cards line 5: not an option line: STR : +1.5"},
        BadCase{"line with two colons", kSet + kPiece + "tier\t1\ntext\tt\nline\tSTR : +1 : 2\n",
                "set cards line 5: not an option line: STR : +1 : 2"},
        BadCase{"set without pieces", kSet + "tier\t1\ntext\tt\nline\tSTR : +1\n",
                "set cards line 1: set without pieces"},
        BadCase{"set without tiers", kSet + kPiece, "set cards line 1: set without tiers"}));

TEST(SetCardTemplates, EverySetNeedsACard) {
  std::string error;
  // One text lacks only set 1 and the other lacks every set, yet both give the same message: the
  // first missing set by number is the one named.
  EXPECT_FALSE(ParseSetCardTemplates(SmallCards(2), error));
  EXPECT_EQ(error, "no card for set BossTrinket");
  EXPECT_FALSE(ParseSetCardTemplates("", error));
  EXPECT_EQ(error, "no card for set BossTrinket");
}

TEST(SetCardTemplates, AMissingOrBrokenFileIsLoggedAndGivesNoCards) {
  testing::TempFolder folder;
  // The same object serves both loads, so the file written between them must be looked up at load
  // time.
  const FolderResources resources(folder.path());
  {
    testing::LogCapture log;
    const SetOptionPrefabs prefabs = LoadSetCardTemplates(resources);
    for (const auto& t : prefabs) EXPECT_TRUE(t.empty());
    EXPECT_EQ(log.error, (std::vector<std::string>{"세트 효과 파일 없음 : SetOption/set_cards.tsv"}));
  }
  std::filesystem::create_directories(folder.File("SetOption"));
  // All cards before the bad row are valid, which shows that one bad row discards the whole file
  // instead of keeping what was already read.
  testing::WriteFile(folder.File("SetOption/set_cards.tsv"), SmallCards(1) + "tier\t0\n");
  {
    testing::LogCapture log;
    const SetOptionPrefabs prefabs = LoadSetCardTemplates(resources);
    for (const auto& t : prefabs) EXPECT_TRUE(t.empty());
    const int line = 5 * kSetNameLast + 1;
    EXPECT_EQ(log.error, (std::vector<std::string>{"세트 효과 파일 오류 : set cards line " + std::to_string(line) +
                                                   ": piece count is not a positive number: 0"}));
  }
}

// The shipped cards as a whole: titles, tiers and bonuses that combat power can use.
TEST(ShippedSetCards, EverySetHasItsTitleAndTiersThatCanBeReached) {
  testing::LogCapture log;
  const SetOptionPrefabs prefabs = LoadSetCardTemplates(FolderResources(TEMSET_SOURCE_DIR "/resources"));
  // The streamed part runs only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.error.empty()) << log.error.front();
  for (int n = 1; n <= kSetNameLast; ++n) {
    const SetName set = static_cast<SetName>(n);
    const SetCardTemplate& t = prefabs[static_cast<std::size_t>(n)];
    SCOPED_TRACE(std::string(*MemberName(kSetNameMembers, set)));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.setName, MyExtension::ToFriendlyString(set));
    // These two are assertions because the loop below uses one index for all three lists and would
    // read past the end of a shorter one.
    ASSERT_EQ(t.optionTexts.size(), t.setCounts.size());
    ASSERT_EQ(t.potentials_2Array.size(), t.setCounts.size());
    for (std::size_t k = 0; k < t.setCounts.size(); ++k) {
      EXPECT_GE(t.setCounts[k], 2) << "a set bonus needs two pieces at least";
      // rfind with position 0 is a starts-with test. The line break in the prefix means that the
      // heading must stand on a line of its own, with the count matching the tier.
      EXPECT_EQ(t.optionTexts[k].rfind(std::to_string(t.setCounts[k]) + "세트 효과\n", 0), 0u) << t.optionTexts[k];
      for (const Potential& p : t.potentials_2Array[k].potentials) {
        EXPECT_NE(p.potentialOption, PotentialOption::None) << t.optionTexts[k];
        EXPECT_NE(p.potentialOption, PotentialOption::ETC) << t.optionTexts[k];
        EXPECT_GT(p.potentialValue, 0) << t.optionTexts[k];
      }
    }
  }
}

}  // namespace
}  // namespace temset
