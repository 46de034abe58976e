/*
 * Drives a ScreenMenu purely through what it registers: a table of entries and the open, choose
 * and close actions, with no app around it. Each handler notes its name and whether the menu panel
 * was shown when it ran, and the tests read those notes back after invoking actions by name.
 */
#include "screens/screen_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/back_stack_manager.h"

namespace temset {
namespace {

struct ScreenMenuTest : testing::Test {
  BackStackManager stack;
  WidgetRegistry registry;
  ScreenMenu menu{"list/menu", stack};
  std::vector<std::string> calls;
  // Shown when an entry runs, to see that the menu was closed first.
  std::vector<bool> menuShownAtCall;

  void SetUp() override {
    for (const char* handler : {"First", "Second"})
      registry.AddAction(handler, [this, handler](int) {
        // The handler pointer is captured by value because the loop variable is gone by the time
        // the action runs.
        calls.emplace_back(handler);
        menuShownAtCall.push_back(menu.panel()->shown());
      });
    menu.AddEntry("First", "첫째");
    menu.AddEntry("Second", "둘째");
    menu.Register(registry);
  }
};

TEST_F(ScreenMenuTest, EntriesAreATableInTheOrderAdded) {
  const auto* rows = registry.FindTable("list/menu");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].key, "Second");
  EXPECT_EQ((*rows)[1].caption, "둘째");
  // The argument is the entry's position counted from 0, the number that choose takes.
  EXPECT_EQ((*rows)[1].argument, 1);
  EXPECT_NE(registry.Find<Panel>("list/menuPanel"), nullptr);
}

TEST_F(ScreenMenuTest, ChoosingClosesTheMenuBeforeTheEntryRuns) {
  registry.Invoke("list/menu/open");
  EXPECT_TRUE(menu.panel()->shown());
  registry.Invoke("list/menu/choose", 1);
  EXPECT_EQ(calls, std::vector<std::string>{"Second"});
  EXPECT_EQ(menuShownAtCall, std::vector<bool>{false});
  EXPECT_TRUE(stack.OpenPanels().empty());
}

TEST_F(ScreenMenuTest, AnEntryNumberOutOfRangeDoesNothing) {
  registry.Invoke("list/menu/open");
  // With two entries the valid numbers are 0 and 1, so -1 and 2 sit just outside each end. A
  // refused number also leaves the menu open.
  for (int entry : {-1, 2, 1000}) registry.Invoke("list/menu/choose", entry);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(menu.panel()->shown());
  registry.Invoke("list/menu/close");
  registry.Invoke("list/menu/close");  // a second close must not pop a panel below the menu
  EXPECT_FALSE(menu.panel()->shown());
}

}  // namespace
}  // namespace temset
