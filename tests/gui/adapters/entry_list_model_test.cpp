#include "entry_list_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>

namespace temset::qt {
namespace {

// A list model over a container, checked by Qt's model tester after every signal (a broken sequence of
// heard aborts the run), with the heard the views act on recorded as they come.
struct WatchedList : testing::Test {
  Container container;
  std::vector<std::string> heard;  // outlives the model, which says its last word as it goes
  std::unique_ptr<EntryListModel> model;
  std::unique_ptr<QAbstractItemModelTester> tester;

  void Watch() {
    model = std::make_unique<EntryListModel>(&container, nullptr);
    tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto range = [](const char* what, int first, int last) {
      return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
    };
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted, [=, this](const QModelIndex&, int f, int l) {
      heard.push_back(range("inserted", f, l));
    });
    QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved, [=, this](const QModelIndex&, int f, int l) {
      heard.push_back(range("removed", f, l));
    });
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged, [=, this](const QModelIndex& a, const QModelIndex& b) {
      heard.push_back(range("changed", a.row(), b.row()));
    });
    QObject::connect(model.get(), &QAbstractItemModel::modelReset, [this] { heard.push_back("reset"); });
  }
  void Make(int count) {
    for (int i = 0; i < count; ++i) container.Instantiate({2, 2}).labels[0]->SetText("entry " + std::to_string(i));
  }
  // The model's rows are the container's entries, in order.
  void ExpectRowsAreTheEntries() {
    ASSERT_EQ(model->rowCount(), static_cast<int>(container.childCount()));
    for (int r = 0; r < model->rowCount(); ++r)
      EXPECT_EQ(model->text(r, 0), ToQString(container.GetChild(static_cast<std::size_t>(r)).labels[0]->text()));
  }
};

TEST_F(WatchedList, AGrownListIsOneInsertionAndNoReset) {
  Make(3);
  Watch();
  {
    Container::Batch batch(container);
    Make(100);
    container.GetChild(1).labels[0]->SetText("kept, changed");
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"inserted 3-102", "changed 1-1"}));
  ExpectRowsAreTheEntries();
}

TEST_F(WatchedList, ShrinkingRemovesRunsFromTheBackAndTellsChangedRunsOnce) {
  Make(10);
  Watch();
  {
    Container::Batch batch(container);
    Entry* doomed[] = {&container.GetChild(2), &container.GetChild(3), &container.GetChild(7)};
    for (Entry* e : doomed) {
      e->labels[0]->SetText("changed, then destroyed");
      container.Destroy(e);
    }
    // Rows 0, 1 and 5 of what is left: two runs.
    for (std::size_t k : {0u, 1u, 5u}) container.GetChild(k).images[1]->SetColor({1, 0, 0, 1});
    Make(1);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"removed 7-7", "removed 2-3", "inserted 7-7", "changed 0-1", "changed 5-5"}));
  ExpectRowsAreTheEntries();
  // Unbatched, each change is a signal of its own.
  heard.clear();
  container.Destroy(&container.GetChild(0));
  container.GetChild(0).SetActive(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"removed 0-0", "changed 0-0"}));
  container.Clear();
  EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(WatchedList, EachRoleIsOnePlainValue) {
  Entry& full = container.Instantiate({2, 2});
  full.labels[0]->SetText("<color=#FF0000>반지</color>");
  full.labels[1]->SetText("140Lv");
  full.labels[0]->SetColor({0, 1, 0, 1});
  full.images[0]->SetSprite("image://picture/Image/Item/Ring/x.svg");
  full.images[1]->SetColor({1, 0, 0, 0.5f});
  container.Instantiate({0, 0});  // an entry without labels or images
  Watch();
  const auto role = [&](int row, const char* name) {
    return model->data(model->index(row), model->roleNames().key(name));
  };
  EXPECT_EQ(role(0, "text0").toString(), QStringLiteral("<color=#FF0000>반지</color>"));
  EXPECT_EQ(role(0, "text1").toString(), QStringLiteral("140Lv"));
  EXPECT_EQ(role(0, "textColor0").value<QColor>(), QColor(0, 255, 0));
  EXPECT_EQ(role(0, "sprite0").toString(), QStringLiteral("image://picture/Image/Item/Ring/x.svg"));
  EXPECT_NEAR(role(0, "imageColor1").value<QColor>().alphaF(), 0.5, 1e-3);  // QColor keeps 16 bits
  EXPECT_EQ(role(0, "imageColor0").value<QColor>(), QColor(Qt::white));
  // Drawn for the dark panels: pure red reads 3.25:1 on the raised one, the same hue lighter 4.5:1.
  EXPECT_EQ(role(0, "styledTexts").toStringList().at(0), QStringLiteral("<font color=\"#FF6565\">반지</font>"));
  EXPECT_EQ(role(1, "text0").toString(), QString());
  EXPECT_EQ(role(1, "sprite0").toString(), QString());
  EXPECT_EQ(role(1, "imageColor1").value<QColor>().alpha(), 0);
  EXPECT_TRUE(role(1, "texts").toStringList().isEmpty());
}

TEST_F(WatchedList, ADetachedListIsEmptyAndDeaf) {
  Make(4);
  Watch();
  QSignalSpy count(model.get(), &EntryListModel::countChanged);
  model->Detach();
  EXPECT_EQ(heard, std::vector<std::string>{"reset"});
  EXPECT_EQ(model->rowCount(), 0);
  EXPECT_EQ(count.count(), 1);
  Make(1);  // nothing reaches the model any more
  EXPECT_EQ(model->rowCount(), 0);
  model->click(0);  // and a tap on a row that went does nothing
}

}  // namespace
}  // namespace temset::qt
