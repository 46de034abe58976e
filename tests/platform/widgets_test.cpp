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

// What a list view hears of a container: rowNews() with the changed entries, read while it is told.
struct RowWatch {
  Container& c;
  std::vector<std::vector<std::uint64_t>> serials;  // the entries at each piece of news
  std::vector<std::vector<const Entry*>> changed;
  int structural = 0;
  explicit RowWatch(Container& container) : c(container) {
    c.rowNews().Subscribe([this] {
      std::vector<std::uint64_t> now;
      for (std::size_t i = 0; i < c.childCount(); ++i) now.push_back(c.GetChild(i).serial());
      serials.push_back(now);
      changed.emplace_back(c.changedEntries().begin(), c.changedEntries().end());
    });
    c.Subscribe([this] { ++structural; });
  }
};

TEST(Container, ABatchIsOnePieceOfNewsWithEveryChangedEntryOnce) {
  Container c;
  Entry& kept = c.Instantiate({1, 1});
  Entry& gone = c.Instantiate({1, 1});
  RowWatch watch(c);
  {
    Container::Batch batch(c);
    Container::Batch inner(c);  // batches nest: only the outermost one tells
    kept.labels[0]->SetText("a");
    kept.images[0]->SetSprite("b");
    kept.SetActive(false);
    gone.labels[0]->SetText("c");
    c.Destroy(&gone);  // its change goes with it
    Entry& made = c.Instantiate({1, 0});
    made.labels[0]->SetText("d");
    EXPECT_TRUE(watch.serials.empty());
  }
  ASSERT_EQ(watch.serials.size(), 1u);
  // kept (1) stays, gone (2) went, the new entry (3) came at the end.
  EXPECT_EQ(watch.serials[0], (std::vector<std::uint64_t>{1, 3}));
  // The new entry changed too; a view that reads it whole needs no news of that, but it is listed.
  EXPECT_EQ(watch.changed[0], (std::vector<const Entry*>{&kept, &c.GetChild(1)}));
  EXPECT_EQ(watch.structural, 1);
  // Without a batch every change is news of its own, and changed entries are forgotten once told.
  kept.labels[0]->SetText("e");
  kept.labels[0]->SetText("e");  // no change, no news
  ASSERT_EQ(watch.serials.size(), 2u);
  EXPECT_EQ(watch.changed[1], (std::vector<const Entry*>{&kept}));
  EXPECT_EQ(watch.structural, 1);  // a label is no news to the container's own observers
}

TEST(Container, ADestroyedEntryLivesUntilEveryoneWasTold) {
  Container c;
  Entry& first = c.Instantiate({1, 0});
  c.Instantiate({1, 0});
  bool firstAliveWhenTold = false;
  struct Probe : EntryBehaviour {
    bool* destroyed;
    explicit Probe(bool* d) : destroyed(d) {}
    ~Probe() override { *destroyed = true; }
  };
  bool destroyed = false;
  first.behaviour = std::make_unique<Probe>(&destroyed);
  c.Subscribe([&] { firstAliveWhenTold = !destroyed; });
  {
    Container::Batch batch(c);
    c.Destroy(&first);
    EXPECT_FALSE(destroyed);  // still held while the batch lasts
  }
  EXPECT_TRUE(firstAliveWhenTold);
  EXPECT_TRUE(destroyed);
  // A serial is never given twice, even to an entry at a freed address.
  const std::uint64_t last = c.GetChild(0).serial();
  EXPECT_GT(c.Instantiate({0, 0}).serial(), last);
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
