#include "evaluation/item_browser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "evaluation/open_dagger_hero.h"
#include "platform/panel_colors.h"

namespace temset {
namespace {

constexpr int kBeltSlot = 8;
constexpr int kWeaponSlot = static_cast<int>(testing::kDaggerHeroWeaponSlot);

// What an entry reads: name, level, set line, combat-power change.
struct Read {
  std::string name, level, set, power;
  friend bool operator==(const Read&, const Read&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Read& r) {
    return out << r.name << " | " << r.level << " | " << r.set << " | " << r.power;
  }
};

// The level-200 dagger hero (5502) browsing the eight belts of the catalogue.
struct BrowsingBelts : testing::OpenDaggerHero {
  Container entries;
  void SetUp() override {
    OpenDaggerHero::SetUp();
    MakeBrowserEntries(entries, 10);
  }
  // The entries that stand for an item, in their order.
  std::vector<Read> Listed() {
    std::vector<Read> read;
    for (std::size_t i = 0; i < entries.childCount(); ++i) {
      const Entry& e = entries.GetChild(i);
      if (ItemButtonOf(entries.GetChild(i))->reqClassGroup == CharacterClassGroup::Fail) continue;
      read.push_back({e.labels[0]->text(), e.labels[1]->text(), e.labels[2]->text(), e.labels[3]->text()});
    }
    return read;
  }
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < entries.childCount(); ++i)
      if (entries.GetChild(i).shown()) names.push_back(entries.GetChild(i).labels[0]->text());
    return names;
  }
  const Entry* Named(const std::string& name) {
    for (std::size_t i = 0; i < entries.childCount(); ++i)
      if (entries.GetChild(i).labels[0]->text() == name) return &entries.GetChild(i);
    return nullptr;
  }
};

const std::string kBoss = "보스 장신구 세트", kBlackBoss = "칠흑의 보스 세트";

// By level, then name in the order of the Korean alphabet: 골든 (140); at 150 분 (ㅂ) before 타 (ㅌ), and among
// the tyrant belts 리 (ㄹ) < 알 (ㅇ) < 케 (ㅋ) < 헤 < 히 (ㅎ, the vowel ㅔ before ㅣ); 몽환 (200) last.
TEST_F(BrowsingBelts, ByKindTheListGoesByLevelThenName) {
  logic.SearchItems(ItemType::Belt, entries);
  const std::vector<Read> expected{
      {"골든 클로버 벨트", "140Lv", kBoss, ""},       {"분노한 자쿰의 벨트", "150Lv", kBoss, ""},
      {"타일런트 리카온 벨트", "150Lv", "", ""},      {"타일런트 알테어 벨트", "150Lv", "", ""},
      {"타일런트 케이론 벨트", "150Lv", "", ""},      {"타일런트 헤르메스 벨트", "150Lv", "", ""},
      {"타일런트 히아데스 벨트", "150Lv", "", ""},    {"몽환의 벨트", "200Lv", kBlackBoss, ""}};
  EXPECT_EQ(Listed(), expected);
}

// From the belt slot every belt the warrior wears says what it does (worked out in power_gain_test: over 5502,
// 히아데스 7300, 몽환 6190, 분노한 자쿰 5680, 골든 클로버 5659); the other groups' belts say nothing.
TEST_F(BrowsingBelts, FromTheSlotEachEntrySaysItsChangeAndThePowerOrderPutsTheBestFirst) {
  logic.SearchItems(ItemType::Belt, entries, kBeltSlot);
  const std::vector<Read> byLevel{
      {"골든 클로버 벨트", "140Lv", kBoss, "전투력 +157"}, {"분노한 자쿰의 벨트", "150Lv", kBoss, "전투력 +178"},
      {"타일런트 리카온 벨트", "150Lv", "", ""},           {"타일런트 알테어 벨트", "150Lv", "", ""},
      {"타일런트 케이론 벨트", "150Lv", "", ""},           {"타일런트 헤르메스 벨트", "150Lv", "", ""},
      {"타일런트 히아데스 벨트", "150Lv", "", "전투력 +1798"}, {"몽환의 벨트", "200Lv", kBlackBoss, "전투력 +688"}};
  EXPECT_EQ(Listed(), byLevel);

  logic.SearchItems(ItemType::Belt, entries, kBeltSlot, BrowserOrder::PowerChange);
  const std::vector<Read> byPower{
      {"타일런트 히아데스 벨트", "150Lv", "", "전투력 +1798"}, {"몽환의 벨트", "200Lv", kBlackBoss, "전투력 +688"},
      {"분노한 자쿰의 벨트", "150Lv", kBoss, "전투력 +178"},   {"골든 클로버 벨트", "140Lv", kBoss, "전투력 +157"},
      {"타일런트 리카온 벨트", "150Lv", "", ""},               {"타일런트 알테어 벨트", "150Lv", "", ""},
      {"타일런트 케이론 벨트", "150Lv", "", ""},               {"타일런트 헤르메스 벨트", "150Lv", "", ""}};
  EXPECT_EQ(Listed(), byPower);
  EXPECT_EQ(entries.GetChild(0).labels[3]->color(), kGainColor);
  // A tap still finds the belt the entry names.
  const auto& belts = logic.itemDictionary.beltList;
  for (std::size_t i = 0; i < belts.size(); ++i)
    EXPECT_EQ(belts[ItemButtonOf(entries.GetChild(i))->index].name, byPower[i].name);
}

// With no weapon the setting shows no figure; a weapon brings its whole figure. 아케인셰이드 투핸드소드 (STR,
// DEX 100; boss 30) counts with the attack of the level-200 reference dagger, 276: STR 1118, DEX 104,
// S = (4472 + 104) / 100 = 45.76; trunc(1.35 x 45.76 x 276 x 1.30) = trunc(22165.2) = 22165.
// A magician's staff says nothing to a warrior.
TEST_F(BrowsingBelts, AnEmptyWeaponSlotCountsFromNothing) {
  ItemSettingData noWeapon = logic.GetItemSettingData();
  noWeapon.items[testing::kDaggerHeroWeaponSlot] = Item();
  logic.SetItems(std::move(noWeapon), path);
  MakeBrowserEntries(entries, logic.itemDictionary.weaponList.size());
  logic.SearchItems(ItemType::Weapon, entries, kWeaponSlot);
  ASSERT_NE(Named("아케인셰이드 투핸드소드"), nullptr);
  EXPECT_EQ(Named("아케인셰이드 투핸드소드")->labels[3]->text(), "전투력 +2만2165");
  EXPECT_EQ(Named("아케인셰이드 투핸드소드")->labels[2]->text(), "아케인셰이드 세트(전사)");
  EXPECT_EQ(Named("제네시스 세이버")->labels[2]->text(), "에테르넬 세트(전사) · 럭키 아이템");
  EXPECT_EQ(Named("아케인셰이드 스태프")->labels[3]->text(), "");
  EXPECT_EQ(Named("아케인셰이드 투핸드소드")->labels[3]->color(), kGainColor);
}

TEST_F(BrowsingBelts, AnItemAboveTheCharactersLevelIsMarkedRed) {
  struct Case {
    int level;
    std::vector<std::string> red;
  };
  const std::vector<std::string> all150{"분노한 자쿰의 벨트",   "타일런트 리카온 벨트",   "타일런트 알테어 벨트",
                                        "타일런트 케이론 벨트", "타일런트 헤르메스 벨트", "타일런트 히아데스 벨트"};
  std::vector<std::string> from150 = all150;
  from150.push_back("몽환의 벨트");
  std::vector<std::string> belowAll{"골든 클로버 벨트"};
  belowAll.insert(belowAll.end(), from150.begin(), from150.end());
  const Case cases[] = {
      {139, belowAll}, {140, from150}, {149, from150}, {150, {"몽환의 벨트"}}, {199, {"몽환의 벨트"}}, {200, {}}, {300, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ItemSettingData data = logic.GetItemSettingData();
    data.plusStat.Level = c.level;
    logic.SetItems(std::move(data), path);
    logic.SearchItems(ItemType::Belt, entries);
    std::vector<std::string> red;
    for (std::size_t i = 0; i < 8; ++i) {
      const Label& level = *entries.GetChild(i).labels[1];
      if (level.color() == kLevelAboveColor)
        red.push_back(entries.GetChild(i).labels[0]->text());
      else
        EXPECT_EQ(level.color(), kLevelColor);
    }
    EXPECT_EQ(red, c.red);
  }
}

// Hue in degrees from the channels.
double Hue(Rgb c) {
  const double r = c.r, g = c.g, b = c.b;
  return std::fmod(std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi + 360, 360);
}

Rgb ToRgb(Color c) {
  return {static_cast<std::uint8_t>(std::lround(c.r * 255)), static_cast<std::uint8_t>(std::lround(c.g * 255)),
          static_cast<std::uint8_t>(std::lround(c.b * 255))};
}

// Each colour reads at 4.5:1 on every dark panel as it is, so what is drawn is what was chosen; the marks
// keep their hue: red within 15° of 0°, green within 30° of 120°.
TEST(BrowserColours, ReadOnEveryPanelInTheirOwnHue) {
  const struct {
    const char* name;
    Color colour;
    double hue;
    double within;
  } kColours[] = {{"level", kLevelColor, 40, 20},
                  {"above the level", kLevelAboveColor, 0, 15},
                  {"gain", kGainColor, 120, 30},
                  {"loss", kLossColor, 0, 15},
                  {"set line", kDimLineColor, 220, 20}};
  for (const auto& c : kColours) {
    SCOPED_TRACE(c.name);
    const Rgb rgb = ToRgb(c.colour);
    for (const Rgb panel : kDarkPanels) EXPECT_GE(ContrastRatio(rgb, panel), kMinContrast);
    EXPECT_EQ(OnDarkPanels(rgb), rgb);
    const double off = std::fabs(std::remainder(Hue(rgb) - c.hue, 360.0));
    EXPECT_LE(off, c.within) << Hue(rgb);
  }
}

TEST(BrowserSearch, ANameIsKeptWhenTheQueryAppearsInItSpacesAndLatinCaseAside) {
  const struct {
    const char* name;
    const char* query;
    bool kept;
  } kCases[] = {
      {"아케인셰이드 투핸드소드", "", true},
      {"아케인셰이드 투핸드소드", "투핸드", true},
      {"아케인셰이드 투핸드소드", "아케인셰이드 투핸드소드", true},
      {"아케인셰이드 투핸드소드", "셰이드투핸드", true},     // the space in the name aside
      {"아케인셰이드 투핸드소드", "아케인 셰이드", true},    // the space in the query aside
      {"아케인셰이드 투핸드소드", "투핸드 아케인", false},   // the letters must stand together, in order
      {"아케인셰이드 투핸드소드", "아케인셰이드 투핸드소드 ", true},
      {"아케인셰이드 투핸드소드", "소드소드", false},
      {"몽환의 벨트", "벨", true},
      {"몽환의 벨트", "ㅂ", false},  // a lone consonant is not the syllable 벨
      {"CRA 모자", "cra", true},
      {"cra 모자", "CRA", true},
      {"몽환의 벨트", "   ", true},
  };
  for (const auto& c : kCases) EXPECT_EQ(NameMatches(c.name, c.query), c.kept) << c.name << " / [" << c.query << "]";
}

TEST_F(BrowsingBelts, TheSearchNarrowsTheClassGroupsList) {
  logic.SearchItems(ItemType::Belt, entries, kBeltSlot);
  const struct {
    CharacterClassGroup group;
    const char* query;
    std::vector<std::string> shown;
  } kCases[] = {
      {CharacterClassGroup::NULL_, "", {"골든 클로버 벨트", "분노한 자쿰의 벨트", "몽환의 벨트"}},
      {CharacterClassGroup::NULL_, "의 벨트", {"분노한 자쿰의 벨트", "몽환의 벨트"}},
      {CharacterClassGroup::NULL_, "타일런트", {}},
      {CharacterClassGroup::Warrior, "타일런트", {"타일런트 히아데스 벨트"}},
      {CharacterClassGroup::Thief, "타일런트", {"타일런트 리카온 벨트"}},
      {CharacterClassGroup::Warrior, "몽환", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.group)) + " " + c.query);
    logic.DisplayCertainItem(c.group, entries, c.query);
    EXPECT_EQ(ShownNames(), c.shown);
  }
}

TEST(BrowserTitle, SaysTheSlotOrTheKind) {
  const struct {
    ItemType kind;
    int cell;
    const char* title;
  } kCases[] = {
      {ItemType::Weapon, 7, "무기 칸에 넣을 아이템"},
      {ItemType::Ring, 0, "반지 칸에 넣을 아이템 · 위에서 첫 번째 칸"},
      {ItemType::Ring, 3, "반지 칸에 넣을 아이템 · 위에서 네 번째 칸"},
      {ItemType::Pendant, 5, "펜던트 칸에 넣을 아이템 · 위에서 첫 번째 칸"},
      {ItemType::Pendant, 6, "펜던트 칸에 넣을 아이템 · 위에서 두 번째 칸"},
      {ItemType::SubWeapon, 22, "보조무기 칸에 넣을 아이템"},
      {ItemType::Ring, -1, "반지 목록"},
      {ItemType::Heart, -1, "기계심장 목록"},
  };
  for (const auto& c : kCases) EXPECT_EQ(BrowserTitle(c.kind, c.cell), c.title) << static_cast<int>(c.kind) << " " << c.cell;
}

TEST(BrowserTexts, PowerChangesInKoreanUnits) {
  EXPECT_EQ(PowerChangeText(std::nullopt), "");
  EXPECT_EQ(PowerChangeText(0), "전투력 0");
  EXPECT_EQ(PowerChangeText(157), "전투력 +157");
  EXPECT_EQ(PowerChangeText(22165), "전투력 +2만2165");
  EXPECT_EQ(PowerChangeText(-1476), "전투력 -1476");
}

}  // namespace
}  // namespace temset
