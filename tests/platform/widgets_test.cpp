#include "platform/widgets.h"

#include <gtest/gtest.h>

#include "platform/ticker.h"

namespace temset {
namespace {

TEST(Dropdown, AValueSetByCodeFiresTheHandlerLikeAUserChoice) {
  Dropdown d;
  std::vector<int> seen;
  d.onValueChanged = [&](Dropdown& self) { seen.push_back(self.value()); };
  d.AddOptions({"a", "b", "c"});
  d.SetValue(2);
  d.SetValue(2);   // unchanged: nothing fired
  d.SetValue(99);  // clamped to the last option: unchanged as well
  d.SetValue(-5);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  d.SetValueWithoutNotify(1);
  EXPECT_EQ(d.value(), 1);
  EXPECT_EQ(seen.size(), 2u);
}

TEST(Dropdown, ClearingAndRefillingOptions) {
  Dropdown d;
  int fired = 0;
  d.onValueChanged = [&](Dropdown&) { ++fired; };
  d.AddOptions({"a", "b", "c"});
  d.SetValue(2);
  d.ClearOptions();
  EXPECT_EQ(d.value(), 0);
  EXPECT_TRUE(d.options().empty());
  d.SetValue(3);  // nothing to choose from
  EXPECT_EQ(d.value(), 0);
  d.AddOptions({"x"});
  d.AddOptions({"y", "z"});
  EXPECT_EQ(d.options(), (std::vector<std::string>{"x", "y", "z"}));
  d.SetValue(1);
  EXPECT_EQ(fired, 2);
}

TEST(InputField, HandlersSeeTheNewText) {
  InputField f;
  std::vector<std::string> changes;
  int ends = 0;
  f.onValueChanged = [&](InputField& self) { changes.push_back(self.text()); };
  f.onEndEdit = [&](InputField&) { ++ends; };
  f.SetText("가");
  f.SetText("가");
  f.SetTextWithoutNotify("나");
  f.EndEdit();
  EXPECT_EQ(changes, std::vector<std::string>{"가"});
  EXPECT_EQ(f.text(), "나");
  EXPECT_EQ(ends, 1);
}

TEST(Container, EntriesComeFromTheTemplateAndGoWhenDestroyed) {
  Container c;
  int notified = 0;
  c.Subscribe([&] { ++notified; });
  Entry& a = c.Instantiate({2, 1});
  Entry& b = c.Instantiate({2, 1});
  EXPECT_EQ(a.labels.size(), 2u);
  EXPECT_EQ(a.images.size(), 1u);
  EXPECT_EQ(c.IndexOf(&b), 1);
  c.Destroy(&a);
  EXPECT_EQ(c.childCount(), 1u);
  EXPECT_EQ(c.IndexOf(&b), 0);
  c.Destroy(&a);  // already gone: nothing happens
  c.Clear();
  EXPECT_EQ(c.childCount(), 0u);
  EXPECT_EQ(notified, 4);
}

TEST(Ticker, WaitsThenRunsEveryFrameUntilDone) {
  Ticker t;
  auto owner = std::make_shared<int>(0);
  std::vector<float> steps;
  t.Start(owner, 0.5f, [&](float dt) {
    steps.push_back(dt);
    return steps.size() < 3;
  });
  t.Tick(0.25f);
  EXPECT_TRUE(steps.empty());
  t.Tick(0.25f);  // the wait ends in this frame, which already runs the routine
  t.Tick(0.1f);
  t.Tick(0.1f);
  t.Tick(0.1f);
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(t.runningCount(), 0u);
}

TEST(Ticker, ARoutineEndsWithItsOwner) {
  Ticker t;
  auto owner = std::make_shared<int>(0);
  int runs = 0;
  t.Start(owner, 0, [&](float) { return ++runs, true; });
  t.Tick(0.1f);
  owner.reset();
  t.Tick(0.1f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.runningCount(), 0u);
}

}  // namespace
}  // namespace temset
