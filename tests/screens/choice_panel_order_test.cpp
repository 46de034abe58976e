#include <gtest/gtest.h>

#include "enhancement/item_info_widgets.h"
#include "screens/app_fixture.h"

namespace temset::testing {
namespace {

struct ChoiceEntry {
  int slot;
  std::string caption;
  friend bool operator==(const ChoiceEntry&, const ChoiceEntry&) = default;
};

void PrintTo(const ChoiceEntry& e, std::ostream* os) { *os << "slot " << e.slot << " \"" << e.caption << "\""; }

struct ChoicePanels : AppFixture {
  // The slots the entries fill, in the order the panel draws them, and what each says.
  std::vector<ChoiceEntry> Entries(std::string_view table, int slotBase) {
    std::vector<ChoiceEntry> entries;
    const std::vector<TableRow>* rows = settingScreen().registry.FindTable(table);
    if (rows == nullptr) return entries;
    for (const TableRow& row : *rows) entries.push_back({slotBase - row.argument, row.caption});
    return entries;
  }
};

// The equipment window stacks rings 0..3 down its first column and pendants 5, 6 down its second; the
// panels list them from the top, as the window shows them.
TEST_F(ChoicePanels, ListTheSlotsTopToBottomAndSayWhichEachIs) {
  OpenItemSettingScreen();
  const std::vector<ChoiceEntry> rings{
      {0, "위에서 첫 번째 칸"}, {1, "위에서 두 번째 칸"}, {2, "위에서 세 번째 칸"}, {3, "위에서 네 번째 칸"}};
  EXPECT_EQ(Entries("info/ringChoices", kRingSlotBase), rings);
  const std::vector<ChoiceEntry> pendants{{5, "위에서 첫 번째 칸"}, {6, "위에서 두 번째 칸"}};
  EXPECT_EQ(Entries("info/pendantChoices", kPendantSlotBase), pendants);
}

}  // namespace
}  // namespace temset::testing
