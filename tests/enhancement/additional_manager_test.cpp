/*
 * Tests the bonus stat lines of the item detail panel against the real setting logic, file manager
 * and save path, with the panel, the screen and the pop-ups replaced by recorders. A typical test
 * puts an item in the slot, which resets the lines, then sets kinds and grades through the
 * choosers and applies them. The result is compared in memory and, where saving matters, in the
 * file read back. The remaining tests cover refused kinds, a save that fails, the life time of the
 * choosers and the constructor's checks.
 */
#include "enhancement/additional_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

#include "platform/files.h"
#include "enhancement/item_info_fixture.h"
#include "support/shipped_resources.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using T = ItemType;

// The detail panel on one equipment slot of the open setting, applying through the real apply path.
struct FakeItemInfo : ItemInfoBase {
  // Not owned: it points into the setting held by the logic, and null means that no item is
  // selected. Edits go through slot instead, so the two must name the same item.
  Item* item = nullptr;
  int redraws = 0;
  std::size_t slot = 0;
  // Empty until SetUp has a setting to work on; until then ApplyToCurItem returns false.
  std::optional<SettingChanges> changes;
  Item* GetCurItem() override { return item; }
  void RedrawSameItem() override { ++redraws; }
  // The edit is made on the setting that SettingChanges hands in, not through the item pointer.
  // The redraw is passed along as a callback, so redraws shows whether the change went through.
  bool ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) override {
    if (!changes || item == nullptr) return false;
    const auto change = [&](ItemSettingData& data) {
      edit(data.items[slot]);
      return true;
    };
    return changes->Apply(change, [this] { RedrawSameItem(); }, confirmation);
  }
  // No preview of the combat power is offered to the manager in these tests.
  std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>&) override { return std::nullopt; }
};

// The tests put helmets, rings and a lapis in this slot too; the manager is judged by the item's
// own data.
constexpr std::size_t kWeaponSlot = 3;
constexpr int kLines = 4;

Item Weapon200() {
  Item item(T::Weapon, "w", 200, 0, 0, 0, 0, 0, 295, 0, 0, 0, 0, 0, 8, 0);
  item.reqClassGroup = CharacterClassGroup::Warrior;
  return item;
}

Item Helmet200() { return Item(T::Helmet, "h", 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 0); }

// The kind catalogue constructor switches bonus stats off for rings.
Item Ring200() { return Item(T::Ring, "r", 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

// The manager is declared last and so destroyed first, while the choosers, panels and services it
// was given still exist. The file manager and the logic likewise come after what they are built
// from.
struct AdditionalPanel : ::testing::Test {
  testing::TempFolder temp;
  std::string folder = temp.path() + "/ITemSettingFiles";
  Container list;
  testing::PopUpRecorder popUps;
  testing::LogCapture log;
  ISFileManager fileManager{folder, list, popUps};
  ItemSettingLogic logic{testing::ShippedResources()};
  testing::ScreenCalls screen;
  FakeItemInfo info;
  std::array<Dropdown, kLines> kinds, values;
  Panel explanations[2]{Panel("possible"), Panel("impossible")};
  std::unique_ptr<AdditionalManager> manager;

  void SetUp() override {
    ItemSettingData data("추옵", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[kWeaponSlot] = Weapon200();
    // The file has to exist before the logic is pointed at its path, because the tests read it
    // back and compare it.
    ASSERT_TRUE(fileManager.CreateISToJson(data));
    logic.SetItems(data, files::Join(folder, "추옵.json"));
    // This points into the logic's setting, so it can be taken only after SetItems has filled it,
    // and is taken again where a test calls SetItems once more.
    info.item = &Current();
    info.slot = kWeaponSlot;
    info.changes.emplace(logic, fileManager, screen, popUps);

    std::vector<std::string> labels(AdditionalKindLabels().begin(), AdditionalKindLabels().end());
    std::vector<Dropdown*> kindLines, valueLines;
    for (int i = 0; i < kLines; ++i) {
      kinds[i].AddOptions(labels);
      kindLines.push_back(&kinds[i]);
      valueLines.push_back(&values[i]);
    }
    manager = std::make_unique<AdditionalManager>(info, logic, fileManager, popUps, kindLines, valueLines,
                                                  std::array<Panel*, 2>{&explanations[0], &explanations[1]});
  }
  // Fails a test that leaves logged errors behind; a test that expects one has to collect it with
  // TakeErrors first.
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }

  Item& Current() { return logic.GetItemSettingData().items[kWeaponSlot]; }
  // Assigns in place, so info.item stays valid, and resets the lines as for a newly shown item.
  // Choices made before it are lost, and nothing is saved, so the file keeps the earlier item
  // until an apply.
  void Put(Item item) {
    Current() = std::move(item);
    manager->UIReset();
  }
  // Chooses kind and grade option on a line as the user does.
  void Choose(int line, int kind, int option) {
    // The kind has to come first: choosing it refills the grades and goes back to the lowest,
    // which would discard a grade set earlier.
    kinds[line].SetValue(kind);
    values[line].SetValue(option);
  }
  // Reads the item from the file at the logic's current path, so it shows what was saved and not
  // what memory holds.
  Item Stored() {
    std::optional<ItemSettingData> data = fileManager.GetItemSettingData(logic.GetCurPath());
    EXPECT_TRUE(data);
    return data ? data->items[kWeaponSlot] : Item();
  }
};

// The twelve bonus stat fields of an item together, so that one comparison also catches a stat
// that should have stayed 0.
struct Layer {
  int str, dex, int_, luk, hp, mp, atk, mag, boss, ignore, all, dmg;
  friend bool operator==(const Layer&, const Layer&) = default;
};

// Names the stats in a failed comparison, where bare numbers would be hard to tell apart.
std::ostream& operator<<(std::ostream& os, const Layer& l) {
  return os << "STR " << l.str << " DEX " << l.dex << " INT " << l.int_ << " LUK " << l.luk << " HP " << l.hp << " MP "
            << l.mp << " ATK " << l.atk << " MAG " << l.mag << " boss " << l.boss << " ignore " << l.ignore << " all "
            << l.all << " damage " << l.dmg;
}

Layer LayerOf(const Item& i) {
  // The values are matched by position and must keep the order of the fields in Layer.
  return {i.additionalSTR,     i.additionalDEX,      i.additionalINT,      i.additionalLUK,
          i.additionalMaxHP,   i.additionalMaxMP,    i.additionalATK,      i.additionalMAG,
          i.additionalBossATK, i.additionalIgnoreDF, i.additionalAllStats, i.additionalDamage};
}

TEST_F(AdditionalPanel, ResetClearsTheLinesAndExplainsWhetherBonusStatsApply) {
  // Two lines are filled first, so that the empty lines after Put are the work of the reset.
  Choose(0, 13, 2);
  Choose(1, 1, 4);
  Put(Weapon200());
  for (int i = 0; i < kLines; ++i) {
    EXPECT_EQ(kinds[i].value(), 0) << "line " << i;
    EXPECT_TRUE(values[i].options().empty()) << "line " << i;
  }
  EXPECT_TRUE(explanations[0].shown());
  EXPECT_FALSE(explanations[1].shown());

  Put(Ring200());
  EXPECT_FALSE(explanations[0].shown());
  EXPECT_TRUE(explanations[1].shown());

  // No item at all is explained in the same way as an item that cannot have bonus stats.
  info.item = nullptr;
  manager->UIReset();
  EXPECT_FALSE(explanations[0].shown());
  EXPECT_TRUE(explanations[1].shown());
}

TEST_F(AdditionalPanel, ChoosingAKindOffersItsGrades) {
  Put(Weapon200());
  kinds[2].SetValue(13);
  EXPECT_EQ(values[2].options(),
            (std::vector<std::string>{"공격력 +54", "공격력 +78", "공격력 +108", "공격력 +142", "공격력 +182"}));
  EXPECT_EQ(values[2].value(), 0);
  values[2].SetValue(3);

  // Another kind on the line replaces the grades and starts again at the lowest.
  kinds[2].SetValue(5);
  EXPECT_EQ(values[2].options().front(), "STR +18\nDEX +18");
  EXPECT_EQ(values[2].value(), 0);

  kinds[2].SetValue(0);
  EXPECT_TRUE(values[2].options().empty());
}

struct Refusal {
  const char* label;
  Item (*item)();     // nullptr: no current item
  int otherLineKind;  // set on line 0 first, 0 for none
  int kind;           // then chosen on line 1
  bool kept;
  std::vector<std::string> messages;  // the pop-ups the refusal shows
};

void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.label << ": kind " << r.kind << " with kind " << r.otherLineKind << " on another line";
}

struct Refusals : AdditionalPanel, ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, AreSetBackToNone) {
  const Refusal& r = GetParam();
  if (r.item != nullptr) {
    Put(r.item());
  } else {
    info.item = nullptr;
    manager->UIReset();
  }
  if (r.otherLineKind != 0) Choose(0, r.otherLineKind, 1);
  kinds[1].SetValue(r.kind);

  EXPECT_EQ(kinds[1].value(), r.kept ? r.kind : 0);
  // An accepted kind offers five grades; a refused one leaves the list empty.
  EXPECT_EQ(values[1].options().size(), r.kept ? 5u : 0u);
  // The whole list is compared, so a refusal that should be silent fails if it shows a pop-up.
  EXPECT_EQ(popUps.messages, r.messages);
  if (r.otherLineKind != 0) {
    EXPECT_EQ(kinds[0].value(), r.otherLineKind) << "the line that had the kind first keeps it";
    EXPECT_EQ(values[0].value(), 1);
  }
}

Item Lapis() {
  Item item(T::Lapis, "l", 200, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0);
  item.reqClass = CharacterClass::Zero;
  item.isNormalAdditional = true;
  return item;
}

std::string RefusalLabel(const ::testing::TestParamInfo<Refusal>& info) { return info.param.label; }

// Only the same kind on two lines brings a pop-up; the other refusals are silent. Kinds 5 and 6,
// STR + DEX and STR + INT, may stand together although both give STR, because the kinds are
// compared and not the stats.
INSTANTIATE_TEST_SUITE_P(Choices, Refusals,
                         ::testing::Values(Refusal{"ItemWithoutBonusStats", Ring200, 0, 1, false, {}},
                                           Refusal{"NoCurrentItem", nullptr, 0, 13, false, {}},
                                           Refusal{"BossDamageOnAHelmet", Helmet200, 0, 16, false, {}},
                                           Refusal{"DamageOnAHelmet", Helmet200, 0, 17, false, {}},
                                           Refusal{"BossDamageOnAWeapon", Weapon200, 0, 16, true, {}},
                                           Refusal{"DamageOnALapis", Lapis, 0, 17, true, {}},
                                           Refusal{"SameKindTwice", Weapon200, 11, 11, false,
                                                   {std::string(kAdditionalKindTakenMessage)}},
                                           Refusal{"KindsSharingAStat", Helmet200, 5, 6, true, {}},
                                           Refusal{"AllowedOnAHelmet", Helmet200, 0, 15, true, {}}),
                         RefusalLabel);

TEST_F(AdditionalPanel, ApplyWritesTheWholeLayerSavesAndRedraws) {
  Item weapon = Weapon200();
  // Old values that no chosen line sets; they must be gone after applying, since the layer is
  // replaced and not added to.
  weapon.additionalLUK = 9;
  weapon.additionalIgnoreDF = 5;  // no kind sets it; applying clears it
  weapon.additionalMaxMP = 300;
  Put(weapon);
  Choose(0, 5, 4);   // STR and DEX 42
  Choose(1, 6, 0);   // STR and INT 18
  Choose(2, 13, 2);  // attack 108
  Choose(3, 16, 1);  // boss damage 8
  // Drops what the preparation logged, so that the list below holds the messages of this apply
  // alone.
  log.debug.clear();

  manager->AdditionalApply();

  // The STR of two lines adds up: 42 + 18 = 60, beside DEX 42 from the first and INT 18 from the
  // second.
  const Layer expected{60, 42, 18, 0, 0, 0, 108, 0, 8, 0, 0, 0};
  EXPECT_EQ(LayerOf(Current()), expected);
  EXPECT_EQ(LayerOf(Stored()), expected);
  EXPECT_EQ(log.debug, std::vector<std::string>{"SaveIs 성공"});
  EXPECT_EQ(info.redraws, 1);
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"추가 옵션이 적용되었습니다."});

  manager->AdditionalApply();
  EXPECT_EQ(LayerOf(Current()), expected) << "applied again, not doubled";
  EXPECT_EQ(LayerOf(Stored()), expected);
  EXPECT_EQ(popUps.messages.size(), 2u);
}

TEST_F(AdditionalPanel, ApplyWithNoKindsClearsTheLayer) {
  Item weapon = Weapon200();
  weapon.additionalATK = 182;
  weapon.additionalBossATK = 14;
  Put(weapon);
  manager->AdditionalApply();
  EXPECT_EQ(LayerOf(Stored()), (Layer{}));
  EXPECT_EQ(popUps.messages.size(), 1u);
}

TEST_F(AdditionalPanel, SpecialTablesByOptionAndZeroWithoutATable) {
  Item kayserium = Weapon200();
  kayserium.name = "해방된 카이세리움";
  kayserium.isNormalAdditional = true;
  Put(kayserium);
  Choose(0, 13, 4);
  Choose(1, 14, 0);
  Choose(2, 1, 0);  // grade 1 on a normal-grade item: (200 / 20 + 1) × 1
  manager->AdditionalApply();
  EXPECT_EQ(LayerOf(Current()), (Layer{11, 0, 0, 0, 0, 0, 118, 16, 0, 0, 0, 0}));

  Item zero = Weapon200();
  zero.reqLev = 190;
  zero.reqClass = CharacterClass::Zero;
  zero.isNormalAdditional = true;
  Put(zero);
  // This weapon has no attack grades to offer, so the kind stays chosen with an empty list and
  // must add 0 when applied.
  kinds[0].SetValue(13);
  EXPECT_TRUE(values[0].options().empty());
  Choose(1, 17, 2);
  manager->AdditionalApply();
  // The line without grades does not stop the other one: option 2 of the damage kind is grade 3
  // here and gives damage 3.
  EXPECT_EQ(LayerOf(Current()), (Layer{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
}

TEST_F(AdditionalPanel, ApplyOnAnItemWithoutBonusStatsDoesNothing) {
  Item ring = Ring200();
  ring.additionalSTR = 7;  // a value from a file stays as it is
  Put(ring);
  // Put does not save, so the file still holds the weapon from SetUp, and a save by the apply
  // would change these bytes.
  const std::string before = testing::ReadFile(logic.GetCurPath());
  log.debug.clear();
  manager->AdditionalApply();
  EXPECT_EQ(Current().additionalSTR, 7);
  EXPECT_EQ(testing::ReadFile(logic.GetCurPath()), before);
  EXPECT_TRUE(log.debug.empty());
  EXPECT_EQ(info.redraws, 0);
  EXPECT_TRUE(popUps.messages.empty());

  info.item = nullptr;
  manager->AdditionalApply();
  EXPECT_EQ(info.redraws, 0);
  EXPECT_TRUE(popUps.messages.empty());
}

TEST_F(AdditionalPanel, AFailedSaveChangesNothingAndSaysSo) {
  Put(Weapon200());
  Choose(0, 1, 0);
  // The folder of this path does not exist, so the save has to fail.
  logic.SetItems(logic.GetItemSettingData(), files::Join(temp.path() + "/missing", "추옵.json"));
  info.item = &Current();
  manager->AdditionalApply();
  EXPECT_EQ(Current().additionalSTR, 0) << "memory keeps what the file holds";
  EXPECT_EQ(info.redraws, 0);
  EXPECT_TRUE(screen.calls.empty()) << "no combat power for a change that did not happen";
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅을 저장하지 못했습니다!"});
  // Taking the error here also empties the log, which TearDown requires.
  EXPECT_EQ(log.TakeErrors(),
            std::vector<std::string>{"템셋팅 파일을 쓸 수 없습니다: " + temp.path() + "/missing/추옵.json"});
}

TEST_F(AdditionalPanel, TheChoosersOutliveTheManagerSafely) {
  manager.reset();
  // The chooser must accept the value without calling into the destroyed manager, so no grades are
  // filled in.
  kinds[0].SetValue(13);
  EXPECT_EQ(kinds[0].value(), 13);
  EXPECT_TRUE(values[0].options().empty());
}

TEST(AdditionalManagerWiring, NeedsOneValueChooserPerLineAndTwoPanels) {
  testing::TempFolder temp;
  Container list;
  testing::PopUpRecorder popUps;
  ISFileManager fileManager(temp.path(), list, popUps);
  ItemSettingLogic logic{testing::ShippedResources()};
  FakeItemInfo info;
  Dropdown a, b, c;
  Panel p0, p1;
  const std::array<Panel*, 2> panels{&p0, &p1};
  // The three cases are two kind choosers with one value chooser, a missing value chooser and a
  // missing panel.
  EXPECT_THROW(AdditionalManager(info, logic, fileManager, popUps, {&a, &b}, {&c}, panels), std::invalid_argument);
  EXPECT_THROW(AdditionalManager(info, logic, fileManager, popUps, {&a}, {nullptr}, panels), std::invalid_argument);
  EXPECT_THROW(AdditionalManager(info, logic, fileManager, popUps, {&a}, {&b}, {&p0, nullptr}), std::invalid_argument);
  // A failed construction must leave no callback on the chooser, as it would refer to a manager
  // that does not exist.
  EXPECT_FALSE(a.onValueChanged);
  // No lines at all is a valid setup, and with no current item both calls must do nothing.
  AdditionalManager none(info, logic, fileManager, popUps, {}, {}, panels);
  none.UIReset();
  none.AdditionalApply();
  EXPECT_TRUE(popUps.messages.empty());
}

// The kind chooser's labels, option k standing for bonus kind k, and the two explanations.
TEST(AdditionalKindLabels, FollowTheKindOrder) {
  // The position in this list is the kind number used by the tests above: 5 is STR + DEX, 13
  // attack, 16 boss damage and 17 damage. Reordering the labels would make a choice apply another
  // stat.
  const std::vector<std::string> expected{
      "없음",      "STR",       "DEX",       "INT",       "LUK",     "STR + DEX", "STR + INT",
      "STR + LUK", "DEX + INT", "DEX + LUK", "INT + LUK", "최대 HP", "최대 MP",   "공격력",
      "마력",      "올스탯 %",  "보스 몬스터 공격 시 데미지 %", "데미지 %"};
  EXPECT_EQ(std::vector<std::string>(AdditionalKindLabels().begin(), AdditionalKindLabels().end()), expected);
  EXPECT_EQ(AdditionalExplanationTexts()[0], "추가 옵션을 선택한 뒤 적용을 누르세요.");
  EXPECT_EQ(AdditionalExplanationTexts()[1], "이 아이템에는 추가 옵션을 부여할 수 없습니다.");
}

}  // namespace
}  // namespace temset
