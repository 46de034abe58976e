/*
 * Checks what the detail panel draws for an item: which rows appear, their text and colours, the
 * name, stars, picture, buttons and the enhancement selector. Most tests build an item, hand it to
 * Show, which puts it alone in the inventory and opens it through ItemInfo::Init, and then read
 * the widgets in w. Init also writes the derived star force layer into the shown record, and the
 * tests of the layers rely on that. The selector tests add managers to the same panel and drive
 * them by setting the dropdown's value.
 */
#include "enhancement/item_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "catalogue/item_pictures.h"
#include "enhancement/additional_manager.h"
#include "enhancement/exceptional_manager.h"
#include "enhancement/growth_manager.h"
#include "enhancement/item_info_fixture.h"
#include "enhancement/item_info_texts.h"
#include "enhancement/soul_manager.h"

namespace temset {

// Lets a failed colour comparison print its channels. It stays outside the unnamed namespace
// below, because the test library finds it by argument-dependent lookup, which does not look in
// there.
static std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

using T = ItemType;
// The caption colour of a row whose total is above its basic value. It is not the colour of the
// total in the text, which is #0085A9, that is 0, 133, 169.
constexpr Color kRaised{0, 150 / 255.0f, 191 / 255.0f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// An owned item shown from the inventory of an open setting of no class group.
struct ShownItem : testing::ItemInfoPanel {
  void SetUp() override {
    ItemInfoPanel::SetUp();
    Open(CharacterClassGroup::NULL_);
  }
  // Replaces the whole inventory in memory and leaves the file alone. Init also resets the panel,
  // so the selector goes back to its first option each time.
  void Show(Item item) {
    Setting().Inventory = {std::move(item)};
    ShowInventory(0);
  }
  // Lists the visible stat rows in table order and passes over rows of other kinds, such as the
  // level, so a test can demand that exactly one stat is drawn.
  std::vector<InfoRow> ShownStatRows() const {
    std::vector<InfoRow> rows;
    for (const InfoRowEntry& row : kInfoRows)
      if (row.kind == InfoRowKind::Stat && w.parent(row.row).shown()) rows.push_back(row.row);
    return rows;
  }
};

// Writes one bracketed layer. The caller gives the opening tag with its leading space and p is the
// unit, so a bonus of 5 becomes " <color=#25911B> +5</color>". It always writes a plus, so
// negative layers are spelled out by hand.
std::string Layer(std::string_view color, int n, std::string_view p = "") {
  return std::string(color) + " +" + std::to_string(n) + std::string(p) + "</color>";
}

TEST_F(ShownItem, StrRowOfBasicBonusAndStarForceLeavesTheScrollLayerOut) {
  // A warrior helmet of level 150 gets 62 STR from 17 stars.
  Item helmet(T::Helmet, "h");
  helmet.reqLev = 150;
  helmet.reqClassGroup = CharacterClassGroup::Warrior;
  helmet.starforce = 17;
  helmet.basicSTR = 40;
  helmet.additionalSTR = 30;
  Show(helmet);

  EXPECT_TRUE(w.parent(InfoRow::STR).shown());
  EXPECT_EQ(w.name(InfoRow::STR).color(), kRaised);
  // The total is 40 + 30 + 62 = 132. The scroll part is 0, and a layer of 0 is left out rather
  // than written as +0.
  EXPECT_EQ(w.text(InfoRow::STR).text(), "<color=#0085A9>+" + std::to_string(132) + "</color>" + "(" + std::to_string(40) + " " +
                                   (" <color=#25911B>" + std::string(" +") + "30" + "</color>") +
                                   (" <color=#FFEC5D>" + std::string(" +") + "62" + "</color>") + ")");
  // The shown item carries the freshly derived layer.
  EXPECT_EQ(Setting().Inventory[0]._starforceSTR, 62);
}

// Every stat row reads its own four fields: basic 7, bonus 2, scroll 3, star force 4 on one row at a time.
TEST_F(ShownItem, EachStatRowReadsItsOwnLayers) {
  struct Row {
    InfoRow row;
    int Item::*basic;
    // Null for a row that has a basic value only; the two pointers after it are then null as well,
    // and the text is the plain value without brackets.
    int Item::*additional;
    int Item::*spell;
    int Item::*starforce;  // the amazing part where the row's star force is a property
    bool percent;
  };
  const Row rows[] = {
      {InfoRow::STR, &Item::basicSTR, &Item::additionalSTR, &Item::spellSTR, &Item::amazingSTR, false},
      {InfoRow::DEX, &Item::basicDEX, &Item::additionalDEX, &Item::spellDEX, &Item::amazingDEX, false},
      {InfoRow::INT, &Item::basicINT, &Item::additionalINT, &Item::spellINT, &Item::amazingINT, false},
      {InfoRow::LUK, &Item::basicLUK, &Item::additionalLUK, &Item::spellLUK, &Item::amazingLUK, false},
      {InfoRow::MaxHP, &Item::basicMaxHP, &Item::additionalMaxHP, &Item::spellMaxHP, &Item::amazingMaxHP, false},
      {InfoRow::MaxMP, &Item::basicMaxMP, &Item::additionalMaxMP, &Item::spellMaxMP, &Item::starforceMaxMP, false},
      {InfoRow::MaxHP_Per, &Item::basicMaxHP_Per, nullptr, nullptr, nullptr, true},
      {InfoRow::MaxMP_Per, &Item::basicMaxMP_Per, nullptr, nullptr, nullptr, true},
      {InfoRow::DF, &Item::maxDF, nullptr, nullptr, nullptr, false},
      {InfoRow::ATK, &Item::basicATK, &Item::additionalATK, &Item::spellATK, &Item::amazingATK, false},
      {InfoRow::MAG, &Item::basicMAG, &Item::additionalMAG, &Item::spellMAG, &Item::amazingMAG, false},
      {InfoRow::BossATK, &Item::basicBossATK, &Item::additionalBossATK, &Item::spellBossATK, &Item::starforceBossATK, true},
      {InfoRow::IgnoreDF, &Item::basicIgnoreDF, &Item::additionalIgnoreDF, &Item::spellIgnoreDF, &Item::starforceIgnoreDF, true},
      {InfoRow::AllStats, &Item::basicAllStats, &Item::additionalAllStats, &Item::spellAllStats, &Item::starforceAllStats, true},
      {InfoRow::Damage, &Item::basicDamage, &Item::additionalDamage, &Item::spellDamage, &Item::starforceDamage, true},
      {InfoRow::Arc, &Item::arc, nullptr, nullptr, nullptr, false},
      {InfoRow::CriPro, &Item::basicCriPro, nullptr, nullptr, nullptr, true},
      {InfoRow::CriDamage, &Item::basicCriDamage, nullptr, nullptr, nullptr, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::string(EntryOf(r.row).key));
    // A helmet: star force writes no max MP, and at 0 stars no other layer of these rows.
    Item item(T::Helmet, "h");
    // The four values differ so that a swapped field shows in the text: 7 + 2 + 3 + 4 = 16, with
    // each part in its own place and colour.
    item.*r.basic = 7;
    const std::string p = r.percent ? "%" : "";
    std::string expected = "+7" + p;
    if (r.additional) {
      item.*r.additional = 2;
      item.*r.spell = 3;
      item.*r.starforce = 4;
      expected = "<color=#0085A9>+16" + p + "</color>(7 " + Layer(" <color=#25911B>", 2, p) +
                 Layer(" <color=#6A02FF>", 3, p) + Layer(" <color=#FFEC5D>", 4, p) + ")";
    }
    Show(item);
    // Exactly this row may show. If another stat row read one of the fields set above, it would
    // turn up here.
    EXPECT_EQ(ShownStatRows(), std::vector<InfoRow>{r.row});
    EXPECT_EQ(w.text(r.row).text(), expected);
    EXPECT_EQ(w.name(r.row).color(), r.additional ? kRaised : kWhite);
  }
}

TEST_F(ShownItem, RowTotalsDecideWhetherAndHowARowShows) {
  struct Case {
    const char* what;
    int basic, additional, spell;
    bool shown;
    std::string text;
    Color caption;
  };
  // The total decides if the row shows, and its comparison with the basic value decides the
  // colours. 10 and -5 give 5, below the basic 10, so nothing is raised. 10, 5 and -5 give 10
  // again, which is equal and still not raised. 10, 6 and -5 give 11, so both total and caption
  // take the raised colours.
  const Case cases[] = {
      {"total 0 hides", 10, 0, -10, false, "", kWhite},
      {"negative total hides", -5, 0, 0, false, "", kWhite},
      {"negative layer in red without plus", 10, 0, -5, true,
       "<color=#000000>+" + std::to_string(5) + "</color>" + "(" + std::to_string(10) + " " +
           (" <color=#C80000>" + std::to_string(-5) + "</color>") + ")",
       kWhite},
      {"total above basic", 10, 5, -5, true,
       "<color=#000000>+10</color>(10 " + Layer(" <color=#25911B>", 5) + " <color=#C80000>-5</color>)", kWhite},
      {"total above basic raises", 10, 6, -5, true,
       "<color=#0085A9>+11</color>(10 " + Layer(" <color=#25911B>", 6) + " <color=#C80000>-5</color>)", kRaised},
      // Every layer at the stat bound: 3 × 10,000,000, exact.
      {"layers at the bound", kStatBound, kStatBound, kStatBound, true,
       "<color=#0085A9>+30000000</color>(10000000 " + Layer(" <color=#25911B>", kStatBound) +
           Layer(" <color=#6A02FF>", kStatBound) + ")",
       kRaised},
      {"layers at the negative bound", -kStatBound, -kStatBound, -kStatBound, false, "", kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Item item(T::Helmet, "h");
    item.basicDEX = c.basic;
    item.additionalDEX = c.additional;
    item.spellDEX = c.spell;
    // Marks put in before drawing, so that a row left alone can be told from one drawn again.
    w.text(InfoRow::DEX).SetText("before");
    w.name(InfoRow::DEX).SetColor(kRaised);
    Show(item);
    EXPECT_EQ(w.parent(InfoRow::DEX).shown(), c.shown);
    // A hidden row keeps whatever it showed before.
    EXPECT_EQ(w.text(InfoRow::DEX).text(), c.shown ? c.text : "before");
    EXPECT_EQ(w.name(InfoRow::DEX).color(), c.shown ? c.caption : kRaised);
  }
}

TEST_F(ShownItem, BossDamageAloneIsAPlainPercent) {
  Item item(T::Helmet, "h");
  item.basicBossATK = 30;
  Show(item);
  // With no other layer the total equals the basic value, so there are no brackets and no colour
  // tags.
  EXPECT_EQ(w.text(InfoRow::BossATK).text(), "+" + std::to_string(30) + "%");
  EXPECT_EQ(w.name(InfoRow::BossATK).color(), kWhite);

  // The basic value inside the brackets is written without its unit; the layers carry it.
  item.additionalBossATK = 10;
  Show(item);
  EXPECT_EQ(w.text(InfoRow::BossATK).text(), "<color=#0085A9>+40%</color>(30 " + Layer(" <color=#25911B>", 10, "%") + ")");
}

TEST_F(ShownItem, RequirementRowsAndCounters) {
  Item weapon(T::Weapon, "w");
  weapon.reqClassGroup = CharacterClassGroup::Hybrid;
  weapon.reqLev = 200;
  weapon.remainingUpgrade = 7;
  Show(weapon);
  EXPECT_EQ(w.text(InfoRow::ClassGroup).text(), "제논(도적/해적)");
  EXPECT_EQ(w.text(InfoRow::Kind).text(), "무기");
  EXPECT_EQ(w.text(InfoRow::Level).text(), "200");
  EXPECT_EQ(w.text(InfoRow::Upgrades).text(), "7회");
  // The potential rows are shown even though this weapon has no potential; they then carry a
  // notice instead of lines.
  for (const InfoRow row : {InfoRow::ClassGroup, InfoRow::Kind, InfoRow::Level, InfoRow::Upgrades, InfoRow::Trade,
                            InfoRow::Potential, InfoRow::PotentialLine1, InfoRow::AdditionalPotential,
                            InfoRow::AdditionalPotentialLine3})
    EXPECT_TRUE(w.parent(row).shown()) << EntryOf(row).key;
  // Being a weapon is not enough for the soul rows: without a soul they stay hidden, as does the
  // exceptional row without lines.
  for (const InfoRow row : {InfoRow::Exceptional, InfoRow::Soul, InfoRow::SoulOption})
    EXPECT_FALSE(w.parent(row).shown()) << EntryOf(row).key;
}

TEST_F(ShownItem, TradeStatus) {
  struct Case {
    int total, remaining;
    std::string text;
  };
  // The total is weighed before what remains: 101 and 11 read as unlimited although 0 remain,
  // while 10 with 0 remaining does not. At 10 and below the remaining count decides: 3 is written
  // as a count, and 0 and -1 give two different texts.
  const Case cases[] = {
      {101, 0, "무한 교환"},
      {11, 0, "무한 교환(가위 필요)"},
      {10, 3, std::to_string(3) + "회"},
      {10, 0, "장착시 교환 불가"},
      {10, -1, "교환 불가"},
      // Many trades left still count as trades left below 11 scissors.
      {0, 200, "200회"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Item item(T::Ring, "r");
    item.totalScissors = c.total;
    item.remainingScissors = c.remaining;
    Show(item);
    EXPECT_EQ(w.text(InfoRow::Trade).text(), c.text);
  }
}

TEST_F(ShownItem, NameCarriesUpgradesAndTheSetOfZeroWeapons) {
  struct Case {
    const char* what;
    Item item;
    std::string name;
  };
  Item done3(T::Helmet, "투구");
  // Upgrades done are the slots less those remaining: 7 - 4 = 3, shown as (+3).
  done3.totalUpgrade = 7;
  done3.remainingUpgrade = 4;
  Item stored8(T::Helmet, "투구");
  // Here no slots are set, so the 8 can only come from the stored count, not from a subtraction.
  stored8.SetCompletedUpgrade(8);
  Item none(T::Helmet, "투구");
  none.totalUpgrade = 7;
  none.remainingUpgrade = 7;
  // The set name goes in front for a weapon of class Zero that belongs to a set. Each item below
  // copies this one and changes a single property, so each shows one condition failing by itself.
  Item zero(T::Weapon, "라즐리 10형");
  zero.reqClass = CharacterClass::Zero;
  zero.setName = SetName::Eternel_Warrior;
  Item zeroNoSet = zero;
  zeroNoSet.setName = SetName::NULL_;
  Item otherClass = zero;
  otherClass.reqClass = CharacterClass::Hero;
  Item lapis = zero;
  lapis.type = T::Lapis;
  Item genesis = zero;
  // Still a Zero weapon with a set; the name alone keeps the set name away.
  genesis.name = "제네시스 라즐리";

  const Case cases[] = {
      {"3 of 7 done", done3, "투구" + std::string(" (+") + std::to_string(3) + ")"},
      {"stored count without slots", stored8, "투구" + std::string(" (+") + std::to_string(8) + ")"},
      {"nothing done", none, "투구"},
      {"Zero weapon of a set", zero, "에테르넬 세트(전사) 라즐리 10형"},
      {"Zero weapon without a set", zeroNoSet, "라즐리 10형"},
      {"set weapon of another class", otherClass, "라즐리 10형"},
      {"Zero's lapis is not a weapon", lapis, "라즐리 10형"},
      {"the Genesis weapon", genesis, "제네시스 라즐리"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.item);
    EXPECT_EQ(w.itemNameText.text(), c.name);
  }
}

TEST_F(ShownItem, TheCatalogueGenesisZeroWeaponShowsItsEightUpgrades) {
  ShowCatalogue(T::Weapon, "제네시스 라즐리");
  // A real record with a stored upgrade count: the (+8) follows the name and no set name comes
  // before it.
  EXPECT_EQ(w.itemNameText.text(), "제네시스 라즐리 (+8)");
  EXPECT_EQ(w.starText.text(), "<color=#FFE400>22성</color>");
}

TEST_F(ShownItem, StarDisplay) {
  Item amazing(T::Helmet, "h");
  amazing.isAmazing = true;
  amazing.starforce = 5;
  Show(amazing);
  EXPECT_TRUE(w.starTextParent.shown());
  // Image 0 belongs to ordinary stars and image 1 to amazing ones; one must be hidden when the
  // other shows. The text colour changes with them.
  EXPECT_FALSE(w.starImages[0].shown());
  EXPECT_TRUE(w.starImages[1].shown());
  EXPECT_EQ(w.starText.text(), "<color=#00FFFD>" + std::to_string(5) + "성</color>");

  Item starred(T::Helmet, "h");
  starred.starforce = 17;
  Show(starred);
  EXPECT_TRUE(w.starTextParent.shown());
  EXPECT_TRUE(w.starImages[0].shown());
  EXPECT_FALSE(w.starImages[1].shown());
  EXPECT_EQ(w.starText.text(), "<color=#FFE400>17성</color>");

  Show(Item(T::Helmet, "h"));
  // With 0 stars the parent is hidden, which is enough to take the images and the text away
  // together.
  EXPECT_FALSE(w.starTextParent.shown());
}

TEST_F(ShownItem, Potentials) {
  Item item(T::Helmet, "h");
  Show(item);
  EXPECT_EQ(w.name(InfoRow::Potential).text(), "<color=#000000>잠재옵션</color>");
  // Without a potential the first line carries the notice and the other two are emptied, so
  // nothing of an earlier item remains in them.
  EXPECT_EQ(w.text(InfoRow::PotentialLine1).text(), "<color=#D21F1F>해당 사항 없음</color>");
  EXPECT_EQ(w.text(InfoRow::PotentialLine2).text(), "");
  EXPECT_EQ(w.text(InfoRow::PotentialLine3).text(), "");
  EXPECT_EQ(w.name(InfoRow::AdditionalPotential).text(), "<color=#000000>에디셔널 잠재옵션</color>");
  EXPECT_EQ(w.text(InfoRow::AdditionalPotentialLine1).text(), "<color=#D21F1F>해당 사항 없음</color>");
  EXPECT_EQ(w.text(InfoRow::AdditionalPotentialLine2).text(), "");
  EXPECT_EQ(w.text(InfoRow::AdditionalPotentialLine3).text(), "");

  struct Case {
    OptionGrade grade;
    std::string color, name;
  };
  const Case grades[] = {
      {OptionGrade::Rare, "<color=#7CE6FF>", "레어"},
      {OptionGrade::Epic, "<color=#A209F8>", "에픽"},
      {OptionGrade::Unique, "<color=#FFF300>", "유니크"},
      {OptionGrade::Legendary, "<color=#B3FF1A>", "레전더리"},
      // Only a file holds a grade outside the enumeration.
      {static_cast<OptionGrade>(9), "<color=#000000>", "NULL"},
  };
  for (const Case& c : grades) {
    SCOPED_TRACE(c.name);
    item.upPotentialGrade = c.grade;
    item.upPotential = {Potential(PotentialOption::STR, 12, PP::Percent), std::nullopt,
                        Potential(PotentialOption::ATK, 10, PP::Plus)};
    item.downPotentialGrade = c.grade;
    item.downPotential = {Potential(PotentialOption::ATK, 12, PP::Plus), Potential(), Potential()};
    Show(item);
    EXPECT_EQ(w.name(InfoRow::Potential).text(), c.color + "잠재옵션(" + c.name + ")</color>");
    EXPECT_EQ(w.text(InfoRow::PotentialLine1).text(), c.color + "STR : +12%</color>");
    EXPECT_EQ(w.text(InfoRow::PotentialLine2).text(), c.color + "</color>");
    EXPECT_EQ(w.text(InfoRow::PotentialLine3).text(), c.color + "공격력 : +10</color>");
    EXPECT_EQ(w.name(InfoRow::AdditionalPotential).text(), c.color + "에디셔널 잠재옵션(" + c.name + ")</color>");
    EXPECT_EQ(w.text(InfoRow::AdditionalPotentialLine1).text(), c.color + "공격력 : +12</color>");
    EXPECT_EQ(w.text(InfoRow::AdditionalPotentialLine2).text(), c.color + "</color>");
  }

  // A grade whose lines are all empty is drawn as no potential.
  item.upPotentialGrade = OptionGrade::Epic;
  // Both forms of empty line are mixed, so neither may count as content. The grade Epic is then
  // ignored and the heading loses its name and colour.
  item.upPotential = {std::nullopt, Potential(), std::nullopt};
  Show(item);
  EXPECT_EQ(w.name(InfoRow::Potential).text(), "<color=#000000>잠재옵션</color>");
  EXPECT_EQ(w.text(InfoRow::PotentialLine1).text(), "<color=#D21F1F>해당 사항 없음</color>");
  EXPECT_EQ(w.text(InfoRow::PotentialLine2).text(), "");
}

TEST_F(ShownItem, ExceptionalLinesAreJoinedWithoutATrailingBreak) {
  Item item(T::Helmet, "h");
  item.exceptionalOption = {Potential(PotentialOption::STR, 15, PP::Plus),
                            Potential(PotentialOption::DEX, 15, PP::Plus),
                            Potential(PotentialOption::ATK, 10, PP::Plus)};
  Show(item);
  EXPECT_TRUE(w.parent(InfoRow::Exceptional).shown());
  // Three lines take two breaks; a third would add a blank line at the bottom of the row.
  EXPECT_EQ(w.text(InfoRow::Exceptional).text(), "STR : +15\nDEX : +15\n공격력 : +10");

  Show(Item(T::Helmet, "h"));
  EXPECT_FALSE(w.parent(InfoRow::Exceptional).shown());
}

TEST_F(ShownItem, SoulRowAndGrowthMarks) {
  Item weapon(T::Weapon, "w");
  weapon.soul = "위대한 매그너스의 소울";
  weapon.soulOption = Potential(PotentialOption::BossATK, 7, PP::Percent);
  // The growth mark has two separate triggers: this flag on the weapon and isBasicGrowth on the
  // shield below. Either one is enough.
  weapon.isYggdrasil = true;
  Show(weapon);
  EXPECT_TRUE(w.parent(InfoRow::Soul).shown());
  EXPECT_TRUE(w.parent(InfoRow::SoulOption).shown());
  EXPECT_EQ(w.text(InfoRow::Soul).text(), "위대한 매그너스의 소울 적용");
  EXPECT_EQ(w.text(InfoRow::SoulOption).text(), Potential(PotentialOption::BossATK, 7, PP::Percent).ToString());
  EXPECT_TRUE(w.growthMark.shown());

  Item grown(T::Shield, "s");
  grown.isBasicGrowth = true;
  Show(grown);
  EXPECT_FALSE(w.parent(InfoRow::Soul).shown());
  EXPECT_FALSE(w.parent(InfoRow::SoulOption).shown());
  EXPECT_TRUE(w.growthMark.shown());

  // With neither flag set, the mark left visible by the item before has to go away again.
  Show(Item(T::Shield, "s"));
  EXPECT_FALSE(w.growthMark.shown());
}

TEST_F(ShownItem, ButtonsFollowTheSource) {
  struct Case {
    const char* source;
    // The opening is kept as a function and run inside the loop, so that each source is shown just
    // before its buttons are checked.
    std::function<void()> open;
    bool enforces, equip, endress, add, discard;
  };
  Setting().items[7] = CatalogueItem(T::Weapon, "파프니르 미스틸테인");
  Setting().Inventory = {Item(T::Helmet, "h")};
  // Owned items get the enhancement panel and discard. Equip belongs to the inventory, take off to
  // a slot, and add to the catalogue. All five are compared for each source, so a button left over
  // from the one before is caught.
  const Case cases[] = {
      {"catalogue weapon", [&] { ShowCatalogue(T::Weapon, "파프니르 미스틸테인"); }, false, false, false, true, false},
      {"inventory item", [&] { ShowInventory(0); }, true, true, false, false, true},
      {"equipped item", [&] { ShowSlot(7); }, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    c.open();
    EXPECT_EQ(w.enforcesPanel.shown(), c.enforces);
    EXPECT_EQ(w.equipBtn.shown(), c.equip);
    EXPECT_EQ(w.endressBtn.shown(), c.endress);
    EXPECT_EQ(w.addBtn.shown(), c.add);
    EXPECT_EQ(w.discardBtn.shown(), c.discard);
  }
}

TEST_F(ShownItem, PictureComesFromTheOpenersKindFolderFittedTo200) {
  // The browser opens shields from the secondary-weapon list.
  ShowCatalogue(T::SubWeapon, "레드 크로스 실드");
  // The folder follows the kind passed to Init, SubWeapon here, and not the kind stored in the
  // item.
  EXPECT_TRUE(w.itemImage.sprite().ends_with("Image/Item/SubWeapon/레드 크로스 실드.svg")) << w.itemImage.sprite();
  EXPECT_FLOAT_EQ(std::max(w.itemImage.width(), w.itemImage.height()), 200);

  Show(Item(T::Ring, "어디에도 없는 반지"));
  EXPECT_TRUE(w.itemImage.sprite().ends_with("Image/Item/Unknown.svg")) << w.itemImage.sprite();
  EXPECT_FLOAT_EQ(std::max(w.itemImage.width(), w.itemImage.height()), 200);

  // A name from a file never reaches outside the picture folder.
  Show(Item(T::Ring, "../../Ring/연금술사의 반지"));
  EXPECT_TRUE(w.itemImage.sprite().ends_with("Image/Item/Unknown.svg")) << w.itemImage.sprite();
}

TEST_F(ShownItem, TheCatalogueRecordGetsOnlyItsStarForceLayer) {
  // Must be a copy. Showing the item writes to the catalogue's own record, and a reference would
  // compare the record with itself; the one taken after showing can be a reference.
  const Item before = CatalogueItem(T::Weapon, "제네시스 라즐리");
  ShowCatalogue(T::Weapon, "제네시스 라즐리");
  const Item& after = CatalogueItem(T::Weapon, "제네시스 라즐리");
  // 22 ready-made stars on a level-200 warrior weapon: STR and DEX 145, INT and LUK 0 (none of its own);
  // attack 102 + the growth of 15 stars from 337 + 72 (9, 18, 27, 36, 45, 55, 65, 75, 85, 95, 106, 117, 128,
  // 139, 150) = 252; magic attack 0 (none of its own); max HP and MP 255.
  EXPECT_EQ(after._starforceSTR, 145);
  EXPECT_EQ(after._starforceDEX, 145);
  EXPECT_EQ(after._starforceINT, 0);
  EXPECT_EQ(after._starforceLUK, 0);
  EXPECT_EQ(after._starforceATK, 252);
  EXPECT_EQ(after._starforceMAG, 0);
  EXPECT_EQ(after._starforceMaxHP, 255);
  EXPECT_EQ(after.starforceMaxMP, 255);
  // Attack is the one to watch, since the derived star force part has a field of its own and must
  // not be added into the basic value.
  EXPECT_EQ(after.basicATK, before.basicATK);
  EXPECT_EQ(after.name, before.name);
}

TEST_F(ShownItem, OutOfRangeIndicesShowAnEmptyPanel) {
  Setting().Inventory = {Item(T::Helmet, "h")};
  struct Case {
    const char* what;
    ItemType type;
    int index;
    bool isMine, isInventory;
  };
  // Covers the three sources, catalogue, inventory and slots, with an index too high and one below
  // zero, and for the catalogue also kinds that lead to no list.
  const Case cases[] = {
      {"catalogue index past the list", T::Ring, 100000, false, false},
      {"negative catalogue index", T::Ring, -1, false, false},
      {"kind without a list", T::Blade, 0, false, false},
      {"kind outside the enumeration", static_cast<ItemType>(100), 0, false, false},
      {"empty-slot kind", T::NULL_, 0, false, false},
      {"inventory index past the end", T::Helmet, 1, true, true},
      {"negative inventory index", T::Helmet, -1, true, true},
      {"slot 25", T::Helmet, 25, true, false},
      {"negative slot", T::Helmet, INT_MIN, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Something shown before, so that the panel is seen to clear.
    Show(Item(T::Helmet, "h"));
    // Confirms that the panel was filled; without this the checks for an empty one could pass on a
    // panel never drawn.
    ASSERT_TRUE(w.equipBtn.shown());
    info.Init(c.type, c.index, c.isMine, c.isInventory, -1, true);
    // One message per failed opening, naming the index. Taking it empties the log for the next
    // case and for the check at teardown.
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{"ItemInfo.Init: " + std::to_string(c.index) + "번 위치에 아이템이 없습니다"});
    EXPECT_EQ(info.GetCurItem(), nullptr);
    EXPECT_EQ(w.itemNameText.text(), "");
    EXPECT_EQ(w.itemImage.sprite(), "");
    EXPECT_FALSE(w.starTextParent.shown());
    // Every row is hidden, not only the stat rows, since requirement and potential rows would
    // otherwise show for no item.
    for (const Panel& row : w.textParents) EXPECT_FALSE(row.shown());
    for (const Panel* button : {&w.enforcesPanel, &w.equipBtn, &w.endressBtn, &w.addBtn, &w.discardBtn})
      EXPECT_FALSE(button->shown()) << button->name();
    // With no item there is no kind to test, so the answer has to be false rather than a read
    // through null.
    EXPECT_FALSE(info.CheckAccessory());
  }
}

TEST_F(ShownItem, GetCurItemLooksTheItemUpAfresh) {
  Setting().Inventory = {Item(T::Helmet, "a"), Item(T::Helmet, "b")};
  ShowInventory(1);
  // The same address as the vector's element, so a change made through it is a change to the
  // setting itself.
  EXPECT_EQ(info.GetCurItem(), &Setting().Inventory[1]);
  // The panel remembers index 1, not the item. After the erase "b" is at index 0 and index 1 is
  // empty, so the result is null; once "c" is added at index 1, "c" is returned without a new
  // Init. A pointer kept from before the erase must not be used.
  Setting().Inventory.erase(Setting().Inventory.begin());
  EXPECT_EQ(info.GetCurItem(), nullptr);
  Setting().Inventory.push_back(Item(T::Ring, "c"));
  ASSERT_NE(info.GetCurItem(), nullptr);
  EXPECT_EQ(info.GetCurItem()->name, "c");
  EXPECT_TRUE(info.CheckAccessory());
}

TEST_F(ShownItem, FixedTexts) {
  // No item has been shown in this test, so captions, options and star pictures have to be in
  // place before the first one is opened.
  EXPECT_EQ(w.name(InfoRow::ClassGroup).text(), "직업군");
  EXPECT_EQ(w.name(InfoRow::BossATK).text(), "보스 몬스터 공격 시 데미지");
  EXPECT_EQ(w.name(InfoRow::Trade).text(), "교환");
  EXPECT_EQ(w.name(InfoRow::Exceptional).text(), "익셉셔널");
  // The order is a contract: the position of an option is the value the selector tests set, with 0
  // for the prompt and 1 to 7 for one panel each.
  EXPECT_EQ(w.enforcesDropdown.options(), (std::vector<std::string>{"강화 선택", "추가 옵션", "주문서", "스타포스",
                                                                    "잠재능력", "익셉셔널", "소울", "성장"}));
  EXPECT_TRUE(w.starPictures[0].sprite().ends_with("Image/StarForceMark.svg")) << w.starPictures[0].sprite();
  EXPECT_TRUE(w.starPictures[1].sprite().ends_with("Image/AmazingMark.svg")) << w.starPictures[1].sprite();
}

// The enhancement selector.
struct EnhancementSelector : ShownItem {
  std::array<Dropdown, 2> kinds, values;
  Panel explanations[2]{Panel("possible"), Panel("impossible")};
  std::unique_ptr<AdditionalManager> additional;

  void SetUp() override {
    ShownItem::SetUp();
    std::vector<std::string> labels(AdditionalKindLabels().begin(), AdditionalKindLabels().end());
    // The kinds need their labels so that a test can choose value 1 and see it go back to 0.
    for (Dropdown& kind : kinds) kind.AddOptions(labels);
    additional = std::make_unique<AdditionalManager>(
        info, logic, fileManager, popUps, std::vector<Dropdown*>{&kinds[0], &kinds[1]},
        std::vector<Dropdown*>{&values[0], &values[1]}, std::array<Panel*, 2>{&explanations[0], &explanations[1]});
    // The fixture keeps ownership of the manager; info is handed only the pointer.
    info.additionalManager = additional.get();
  }
  // Returns the names of all open panels, so comparing with a single name also fails when a second
  // one stayed open.
  std::vector<std::string> ShownPanels() {
    std::vector<std::string> shown;
    for (const Panel* p : {&w.additionalPanel, &w.spellPanel, &w.starforcePanel, &w.cubePanel, &w.exceptionalPanel,
                           &w.soulPanel, &w.growthPanel})
      if (p->shown()) shown.push_back(p->name());
    return shown;
  }
};

TEST_F(EnhancementSelector, EachOptionShowsOnePanel) {
  Show(Item(T::Helmet, "h"));
  // Indexed by the dropdown's value; option 0 is the prompt and opens nothing.
  const std::vector<std::vector<std::string>> expected{{},
                                                       {"additionalPanel"},
                                                       {"spellPanel"},
                                                       {"starforcePanel"},
                                                       {"cubePanel"},
                                                       {"exceptionalPanel"},
                                                       {"soulPanel"},
                                                       {"growthPanel"}};
  // Backwards as well, so that every panel is seen to close again.
  for (const int v : {1, 2, 3, 4, 5, 6, 7, 0, 7, 3, 1, 0}) {
    SCOPED_TRACE(v);
    w.enforcesDropdown.SetValue(v);
    EXPECT_EQ(ShownPanels(), expected[static_cast<std::size_t>(v)]);
  }
}

TEST_F(EnhancementSelector, ExceptionalSoulAndGrowthOptionsResetTheirPanelsForTheShownItem) {
  // The managers here are separate from the fixture and write into their own widgets, so only what
  // they are asked to do on selection changes these panels.
  ExceptionalWidgets exceptional;
  ExceptionalManager exceptionalManager{info, logic.resources(), exceptional};
  SoulWidgets soul;
  SoulManager soulManager{info, soul};
  GrowthWidgets growth;
  GrowthManager growthManager{info, growth};
  info.exceptionalManager = &exceptionalManager;
  info.soulManager = &soulManager;
  info.growthManager = &growthManager;
  // A blade takes none of the three: each panel shows its notice.
  Show(Item(T::Blade, "b"));
  // Choosing an option makes its manager look at the shown item again. Values 5, 6 and 7 are
  // exceptional, soul and growth in the order of the options.
  w.enforcesDropdown.SetValue(5);
  EXPECT_TRUE(exceptional.explanation1.shown());
  EXPECT_FALSE(exceptional.exceptionalPanel.shown());
  w.enforcesDropdown.SetValue(6);
  EXPECT_TRUE(soul.impossible.shown());
  EXPECT_FALSE(soul.soulPanel.shown());
  w.enforcesDropdown.SetValue(7);
  EXPECT_TRUE(growth.explanation1.shown());
  EXPECT_FALSE(growth.growthPanel.shown());
  // A weapon takes a soul.
  Show(Item(T::Weapon, "w"));
  w.enforcesDropdown.SetValue(6);
  EXPECT_TRUE(soul.soulPanel.shown());
  EXPECT_FALSE(soul.impossible.shown());
  // The managers are locals and are gone before the fixture's info is, so the pointers are cleared
  // to leave none dangling.
  info.exceptionalManager = nullptr;
  info.soulManager = nullptr;
  info.growthManager = nullptr;
}

TEST_F(EnhancementSelector, BonusStatsOptionResetsItsPanelForTheShownItem) {
  Show(Item(T::Weapon, "w", 200, 0, 0, 0, 0, 0, 295, 0, 0, 0, 0, 0, 8, 0));
  // Moved off the first label beforehand, so that the 0 read after the selection shows a reset and
  // not an untouched dropdown.
  kinds[0].SetValue(1);
  w.enforcesDropdown.SetValue(1);
  EXPECT_EQ(kinds[0].value(), 0);
  EXPECT_TRUE(explanations[0].shown());
  EXPECT_FALSE(explanations[1].shown());

  // A pocket item takes no bonus stats.
  w.enforcesDropdown.SetValue(0);
  Item pocket(T::Pocket, "p");
  // Turned off so that the item takes no bonus stats; the second explanation then replaces the
  // first, and the two must not show together.
  pocket.isAdditionalOption = false;
  Show(pocket);
  w.enforcesDropdown.SetValue(1);
  EXPECT_FALSE(explanations[0].shown());
  EXPECT_TRUE(explanations[1].shown());
}

TEST_F(EnhancementSelector, ResetClosesThePanelsAndScrollsToTheTop) {
  Show(Item(T::Helmet, "h"));
  w.enforcesDropdown.SetValue(4);
  // Away from the top, which is 1, so that both keeping and resetting the position can be seen.
  w.infoVerticalScrollbar.SetValue(0.2f);

  // A redraw after a change keeps everything where it was.
  info.InfoUpdate();
  EXPECT_EQ(w.enforcesDropdown.value(), 4);
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{"cubePanel"});
  EXPECT_FLOAT_EQ(w.infoVerticalScrollbar.value(), 0.2f);
  // The other way of drawing the same item again, which must leave the open panel alone too.
  info.RedrawSameItem();
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{"cubePanel"});

  // The same item once more, but through Init with true as its last argument: this closes the
  // panel, selects the prompt and scrolls back to the top.
  ShowInventory(0);
  EXPECT_EQ(w.enforcesDropdown.value(), 0);
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
  EXPECT_FLOAT_EQ(w.infoVerticalScrollbar.value(), 1);
}

}  // namespace
}  // namespace temset
