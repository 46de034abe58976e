#include <gtest/gtest.h>
#include <simdjson.h>

#include <sstream>

#include "catalogue/item_dictionary.h"
#include "cli/run_cli.h"

namespace temset {
namespace {

using testing::Output;
using testing::RunCli;

TEST(CatalogueCommand, JsonHoldsEveryListInOrderWithCompletedUpgrades) {
  const Output o = RunCli({"catalogue", "--json"});
  ASSERT_EQ(o.status, 0) << o.err;
  const ItemDictionary catalogue;

  // The elements and string views below point into the parser's memory, so it has to outlive them.
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  ASSERT_FALSE(parser.parse(o.out).get(doc));
  simdjson::dom::array lists;
  ASSERT_FALSE(doc.get_array().get(lists));
  // The sizes are asserted before the loops, here and for each list, so that k and i stay within
  // the catalogue.
  ASSERT_EQ(lists.size(), catalogue.itemListList.size());

  std::size_t k = 0;
  for (simdjson::dom::element list : lists) {
    const auto& items = *catalogue.itemListList[k];
    ASSERT_EQ(list.get_array().size(), items.size()) << "list " << k;
    std::size_t i = 0;
    for (simdjson::dom::element item : list.get_array()) {
      std::vector<std::string_view> keys;
      for (auto field : item.get_object()) keys.push_back(field.key);
      ASSERT_EQ(keys.size(), 98u);  // every stored member, and completedUpgrade
      // The place is checked as well as the presence: the computed completedUpgrade comes right
      // after totalUpgrade, one more than the 97 stored members.
      const auto total = std::find(keys.begin(), keys.end(), "totalUpgrade");
      ASSERT_NE(total, keys.end());
      EXPECT_EQ(*(total + 1), "completedUpgrade");
      EXPECT_EQ(std::string_view(item["name"]), items[i].name);
      EXPECT_EQ(int64_t(item["completedUpgrade"]), items[i].GetCompletedUpgrade());
      ++i;
    }
    ++k;
  }
}

TEST(CatalogueCommand, TableOfOneList) {
  const ItemDictionary catalogue;
  // A list can be asked for by its kind's name or by its number; both must give the same table.
  for (const std::string kind : {"Weapon", "3"}) {
    const Output o = RunCli({"catalogue", kind});
    ASSERT_EQ(o.status, 0) << o.err;
    std::istringstream lines(o.out);
    std::string header;
    std::getline(lines, header);
    EXPECT_NE(header.find("이름"), std::string::npos);
    EXPECT_NE(header.find("세트"), std::string::npos);
    std::size_t rows = 0;
    // Row n is matched with item n. A surplus row makes at() throw, which fails the test instead
    // of reading past the list.
    for (std::string line; std::getline(lines, line); ++rows)
      EXPECT_NE(line.find(catalogue.weaponList.at(rows).name), std::string::npos) << line;
    EXPECT_EQ(rows, catalogue.weaponList.size());
  }
}

// A stand-in's row says that its name may differ from the game's; a real item's row says nothing there.
TEST(CatalogueCommand, TableMarksTheStandIns) {
  const ItemDictionary catalogue;
  const Output o = RunCli({"catalogue", "Android"});
  ASSERT_EQ(o.status, 0) << o.err;
  std::istringstream lines(o.out);
  std::string header;
  std::getline(lines, header);
  EXPECT_NE(header.find("비고"), std::string::npos);
  std::size_t row = 0, marked = 0;
  // The header is already read, so row 0 is the list's first item. The note is looked for at the
  // very end of the line, which allows no padding after it.
  for (std::string line; std::getline(lines, line); ++row) {
    const bool standIn = line.ends_with("대체 이름");
    EXPECT_EQ(standIn, catalogue.IsStandIn(14, row)) << line;
    marked += standIn;
  }
  EXPECT_EQ(row, catalogue.androidList.size());
  EXPECT_FALSE(catalogue.IsStandIn(14, 0));  // the android that tells the list's rule is a real one
  EXPECT_GT(marked, 0u);
}

TEST(CatalogueCommand, RefusesWhatItDoesNotKnow) {
  // In turn: no kind, an unknown name, a number past the lists, a negative one, an unknown command
  // and no command at all.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"catalogue"}, {"catalogue", "Sword"}, {"catalogue", "21"}, {"catalogue", "-1"}, {"nothing"}, {}}) {
    const Output o = RunCli(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.empty());
    EXPECT_NE(o.err.find("usage"), std::string::npos);
  }
}

TEST(DisplayWidth, HangulTakesTwoColumns) {
  EXPECT_EQ(cli::DisplayWidth("abc"), 3u);
  // Width is neither bytes nor characters. The next name has four Hangul syllables, 8 columns,
  // plus a space and "(STR)": 8 + 1 + 5 = 14.
  EXPECT_EQ(cli::DisplayWidth("반지"), 4u);
  EXPECT_EQ(cli::DisplayWidth("오닉스 링(STR)"), 14u);
}

}  // namespace
}  // namespace temset
