// The saved-settings list: its two orders, its filter, the mark on a new setting and the combat-power
// line of each entry, which the listing's index keeps only for the same files and the same figures.
#include "storage/setting_list.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>

#include "platform/files.h"
#include "storage/is_file_manager.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using Clock = std::chrono::system_clock;

struct List : ::testing::Test {
  testing::TempFolder temp;
  std::string folder = temp.path() + "/ITemSettingFiles";
  Container list;
  testing::PopUpRecorder popUps;
  testing::LogCapture log;
  int figures = 0;  // figures computed
  std::optional<ISFileManager> manager;

  void TearDown() override { testing::ExpectNoErrorsLeft(log); }
  // A fresh listing of the folder, as the screen makes one when it loads; the line is the level.
  ISFileManager& Load(std::string kind = "레벨") {
    manager.reset();
    ISFileManager& m = manager.emplace(folder, list, popUps);
    m.clock = [] { return Clock::now() + std::chrono::seconds(10); };
    m.figureOf = [this](const ItemSettingData& data) {
      ++figures;
      return "레벨 " + std::to_string(data.plusStat.Level);
    };
    m.figureKind = std::move(kind);
    m.LoadItemSettingsFromFile();
    return m;
  }
  void Write(const std::string& name, int level, std::int64_t modifiedSeconds) {
    ItemSettingData data(name, CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.plusStat.Level = level;
    CompleteForSave(data);
    const std::string path = folder + "/" + name + ".json";
    testing::WriteFile(path, WriteSettingJson(data));
    const timespec times[2] = {{modifiedSeconds, 0}, {modifiedSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  std::vector<std::string> Rows(std::size_t label = 0) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < list.childCount(); ++i) rows.push_back(list.GetChild(i).labels[label]->text());
    return rows;
  }
};

TEST_F(List, SortsByNameOrByTheLastChangeAndFilters) {
  ASSERT_TRUE(files::EnsureFolder(folder));
  // Changed in the order 하, Boss, 10, 가, 보스, 보스2 (seconds 100 … 600).
  Write("하", 200, 100);
  Write("Boss", 201, 200);
  Write("10", 202, 300);
  Write("가", 203, 400);
  Write("보스", 204, 500);
  Write("보스2", 205, 600);
  SettingList& l = Load().list();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"10", "가", "보스", "보스2", "하", "Boss"}));
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"레벨 202", "레벨 203", "레벨 204", "레벨 205", "레벨 200", "레벨 201"}));
  EXPECT_EQ(Rows(1)[0], "히어로");

  l.focusRow.SetText("5");  // the view was further down
  l.recentFirst.SetIsOn(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"보스2", "보스", "가", "10", "Boss", "하"}));
  EXPECT_EQ(l.focusRow.text(), "0") << "another order shows its first rows";

  // Six settings: the filter is offered; ㅂ finds the names with a syllable of ㅂ.
  EXPECT_TRUE(l.filterPanel.shown());
  l.filterField.SetText("ㅂ");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"보스2", "보스"}));
  EXPECT_EQ(l.AtRow(1)->path, folder + "/보스.json");
  EXPECT_EQ(l.AtRow(2), nullptr);
  l.filterField.SetText("b");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Boss"}));
  l.recentFirst.SetIsOn(false);
  l.filterField.SetText("");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"10", "가", "보스", "보스2", "하", "Boss"}));

  // Five left: no filter field, and no filter hides anything.
  l.filterField.SetText("하");
  ASSERT_TRUE(manager->DeleteCurFile(folder + "/Boss.json"));
  EXPECT_FALSE(l.filterPanel.shown());
  EXPECT_EQ(l.filterField.text(), "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"10", "가", "보스", "보스2", "하"}));
}

TEST_F(List, ANewSettingIsMarkedAndBroughtIntoViewPastAFilter) {
  ASSERT_TRUE(files::EnsureFolder(folder));
  for (int i = 0; i < 6; ++i) Write("보스" + std::to_string(i), 260, 100 + i);
  ISFileManager& m = Load();
  m.list().filterField.SetText("ㅂ");
  std::vector<std::string> told;
  m.list().focusRow.Subscribe([&] { told.push_back(m.list().focusRow.text()); });
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("가", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  EXPECT_EQ(m.list().filterField.text(), "");
  EXPECT_EQ(Rows()[0], "가");
  EXPECT_EQ(list.GetChild(0).images[0]->color(), SettingList::kHighlight);
  EXPECT_EQ(list.GetChild(1).images[0]->color().a, 0.0f);
  EXPECT_EQ(told, (std::vector<std::string>{"", "0"}));
  // Told again for the next one, though at the same row.
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("1", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  EXPECT_EQ(told, (std::vector<std::string>{"", "0", "", "0"}));
  EXPECT_EQ(list.GetChild(1).images[0]->color().a, 0.0f) << "one mark at a time";
}

TEST_F(List, TheLineFollowsEverySaveAndTheIndexKeepsItOnlyForTheSameFigures) {
  ASSERT_TRUE(files::EnsureFolder(folder));
  Write("가", 210, 100);
  Write("나", 220, 200);
  Load();
  EXPECT_EQ(figures, 2);
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"레벨 210", "레벨 220"}));
  // Listed again: both lines from the index, none computed.
  Load();
  EXPECT_EQ(figures, 2);
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"레벨 210", "레벨 220"}));
  // Figures of other rules: none of the kept lines stands.
  Load("레벨 2");
  EXPECT_EQ(figures, 4);

  // A save shows its figure on the entry at once, and the entry moves up in the recent order.
  ISFileManager& m = *manager;
  m.list().recentFirst.SetIsOn(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"나", "가"}));
  auto data = m.GetItemSettingData(folder + "/가.json");
  ASSERT_TRUE(data);
  data->plusStat.Level = 290;
  ASSERT_TRUE(m.SaveIs(*data, folder + "/가.json"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"가", "나"}));
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"레벨 290", "레벨 220"}));
}

}  // namespace
}  // namespace temset
