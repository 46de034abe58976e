/*
 * Tests how a setting is drawn: the size of each picture, the frame colour taken from two
 * potential grades, the 25 equipment slots and the inventory entries. The first tests call the
 * logic on single images, while the fixtures push whole settings through SetItems and then read
 * the slots and entries it filled. Their pictures carry their own path as source, so comparing a
 * sprite tells which lookup was made. Slots, inventory and recorded taps last for a whole test, so
 * a later drawing starts from what the earlier one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>

#include "catalogue/item_pictures.h"
#include "evaluation/item_setting_logic.h"
#include "model/enum_names.h"
#include "platform/files.h"
#include "storage/item_setting_ui_base.h"
#include "support/shipped_resources.h"

namespace temset {

// Beside Color, where the test macros look for it; internal, as other tests may print colours too.
static std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

constexpr Color kTransparent{0, 0, 0, 0};
// The float divisor matters: 124 / 255 in integers would be 0 and the channel would vanish.
constexpr Color kRare{124 / 255.0f, 230 / 255.0f, 1, 1};
constexpr Color kEpic{162 / 255.0f, 9 / 255.0f, 248 / 255.0f, 1};
constexpr Color kUnique{1, 243 / 255.0f, 0, 1};
constexpr Color kLegendary{179 / 255.0f, 1, 26 / 255.0f, 1};

// Pictures of any shape, their source being their path, so a test sees which picture went where.
struct ShapedPictures : Resources {
  // The mask has to be registered here, because an ItemSettingLogic has its uiMask as soon as it
  // is built, before a test body can add pictures.
  ShapedPictures() {
    Add(std::string(kUiMaskSpritePath), 512, 512);
    Add(std::string(kUnknownItemSpritePath), 64, 64);
  }
  // The transparent comparator lets FindSprite look up a string_view without building a
  // std::string.
  std::map<std::string, SpriteInfo, std::less<>> sprites;
  void Add(const std::string& path, float w, float h) { sprites[path] = SpriteInfo{path, w, h}; }
  // The shipped texts (the set cards the logic reads), with pictures of our own.
  std::optional<std::string> ReadText(std::string_view path) const override {
    return testing::ShippedResources().ReadText(path);
  }
  // A path that was not added gives nullopt, which is how a test provokes the picture for unknown
  // items.
  std::optional<SpriteInfo> FindSprite(std::string_view path) const override {
    const auto it = sprites.find(path);
    if (it == sprites.end()) return std::nullopt;
    return it->second;
  }
};

// Stands in for the screen and records the position of each tapped inventory entry, in tap order;
// the other calls are accepted and leave no trace.
struct OpenedItems : ItemSettingUIBase {
  std::vector<int> opened;
  void SetSettingName(const std::string&, const std::string&) override {}
  void TurnOnItemSetting(ItemSettingData, const std::string&) override {}
  void SetPlusStatTexts() override {}
  void ShowCombatPower() override {}
  void TurnOffItemSelectInfo() override {}
  void TurnOffSelectWindow() override {}
  void TurnOffTypeSelect() override {}
  void TurnOnInventoryItemInfo(int index) override { opened.push_back(index); }
};

Item Graded(ItemType type, std::string name, OptionGrade up, OptionGrade down) {
  Item item(type, std::move(name));
  item.upPotentialGrade = up;
  item.downPotentialGrade = down;
  return item;
}

TEST(ResizeImage, FitsTheLongerSideAndDividesBeforeMultiplying) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float w, h;
    int side;
    float width, height;
  };
  // The longer side becomes the given side and the shorter follows by the same factor: 200 x 100
  // at 80 gives 80 / 200 * 100 = 40 for the height. One zero, negative or non-finite dimension is
  // enough to get the full square.
  const Case cases[] = {
      {200, 100, 80, 80, 40},
      {100, 200, 80, 40, 80},
      {512, 512, 80, 80, 80},
      {512, 256, 130, 130, 65},
      // 80 / 7 * 5 and 80 * 5 / 7 differ in the last place of a float.
      {7, 5, 80, 80, 57.1428604f},
      {5, 7, 80, 57.1428604f, 80},
      {9, 3, 80, 80, 26.6666679f},
      // Pictures without a usable size fill the square rather than divide by nothing.
      {0, 0, 80, 80, 80},
      {100, 0, 80, 80, 80},
      {0, 100, 80, 80, 80},
      {-200, 100, 80, 80, 80},
      {nan, 100, 80, 80, 80},
      {inf, inf, 80, 80, 80},
  };
  for (const Case& c : cases) {
    Image image;
    ItemSettingLogic::ResizeImage(image, SpriteInfo{"p", c.w, c.h}, c.side);
    // Exact equality is deliberate: EXPECT_FLOAT_EQ tolerates a few units in the last place and
    // would accept either order of the arithmetic.
    EXPECT_EQ(image.width(), c.width) << c.w << "x" << c.h << " at " << c.side;
    EXPECT_EQ(image.height(), c.height) << c.w << "x" << c.h << " at " << c.side;
  }
}

TEST(SetColorForPotential, TheHigherGradeOfTheTwoColoursTheFrame) {
  struct Case {
    OptionGrade up, down;
    Color color;
  };
  using G = OptionGrade;
  // Mixed pairs appear with the higher grade on either side, so neither argument is favoured. An
  // unrecognised value gives way to a known grade instead of outranking it.
  const Case cases[] = {
      {G::None, G::None, kTransparent},
      {G::Rare, G::None, kRare},
      {G::None, G::Epic, kEpic},
      {G::Rare, G::Legendary, kLegendary},
      {G::Legendary, G::Rare, kLegendary},
      {G::Epic, G::Unique, kUnique},
      {G::Unique, G::Unique, kUnique},
      {G::Epic, G::Rare, kEpic},
      {static_cast<G>(9), G::None, kTransparent},  // a grade from a damaged file shows no frame
      {static_cast<G>(9), G::Rare, kRare},
  };
  const ItemSettingLogic logic(testing::ShippedResources());
  for (const Case& c : cases) {
    Image frame;
    // Starts from a colour that no case expects, so a transparent result must have been written
    // and cannot be a leftover default.
    frame.SetColor(Color{0.5f, 0.5f, 0.5f, 0.5f});
    logic.SetColorForPotential(frame, c.up, c.down);
    EXPECT_EQ(frame.color(), c.color) << static_cast<int>(c.up) << " / " << static_cast<int>(c.down);
  }
}

// The order of members counts: logic is built from pictures, so pictures must be declared first.
// Tests add pictures after that and still see them drawn, as the logic looks them up in this same
// object.
struct EquipmentWindow : ::testing::Test {
  ShapedPictures pictures;
  ItemSettingLogic logic{pictures};
  std::array<EquipmentSlot, 25> slots;
  Container inventory;
  OpenedItems ui;

  // Each call draws over the same slots and inventory, so two calls in one test check a redraw.
  void Draw(const ItemSettingData& data) { logic.SetItems(data, slots, inventory, "/data/세팅.json"); }
};

TEST_F(EquipmentWindow, EachSlotShowsItsItemAndEmptySlotsTheMaskWithoutFrame) {
  pictures.Add("Image/Item/Ring/반지", 200, 100);
  pictures.Add("Image/Item/Weapon/칼", 100, 200);
  pictures.Add("Image/Item/Heart/심장", 50, 50);
  ItemSettingData data;
  data.items[0] = Graded(ItemType::Ring, "반지", OptionGrade::Rare, OptionGrade::Legendary);
  data.items[7] = Graded(ItemType::Weapon, "칼", OptionGrade::Epic, OptionGrade::None);
  data.items[24] = Graded(ItemType::Heart, "심장", OptionGrade::None, OptionGrade::None);
  // No picture is added under this name, so the lookup fails and the unknown-item picture takes
  // its place; the frame still follows the item's grade.
  data.items[9] = Graded(ItemType::Helmet, "그림 없는 모자", OptionGrade::Unique, OptionGrade::None);
  Draw(data);

  EXPECT_EQ(logic.GetCurPath(), "/data/세팅.json");
  EXPECT_EQ(logic.GetItemSettingData().items[7].name, "칼");
  struct Expected {
    std::size_t slot;
    std::string sprite;
    float width, height;
    Color frame;
  };
  // Small pictures are enlarged as well: the 50 x 50 heart and the 64 x 64 unknown picture both
  // come out at 80 x 80.
  const Expected drawn[] = {
      {0, "Image/Item/Ring/반지", 80, 40, kLegendary},
      {7, "Image/Item/Weapon/칼", 40, 80, kEpic},
      {24, "Image/Item/Heart/심장", 80, 80, kTransparent},
      {9, "Image/Item/Unknown", 80, 80, kUnique},
  };
  for (const Expected& e : drawn) {
    SCOPED_TRACE("slot " + std::to_string(e.slot));
    EXPECT_EQ(slots[e.slot].picture.sprite(), e.sprite);
    EXPECT_EQ(slots[e.slot].picture.width(), e.width);
    EXPECT_EQ(slots[e.slot].picture.height(), e.height);
    EXPECT_EQ(slots[e.slot].frame.color(), e.frame);
  }
  for (std::size_t k : {1u, 5u, 22u, 23u}) {
    EXPECT_EQ(slots[k].picture.sprite(), kUiMaskSpritePath) << k;
    EXPECT_EQ(slots[k].frame.color(), kTransparent) << k;
  }
}

TEST_F(EquipmentWindow, EmptyingEverySlotShowsTheMaskAndClearsEveryFrame) {
  pictures.Add("Image/Item/Ring/반지", 200, 100);
  ItemSettingData full;
  for (auto& item : full.items) item = Graded(ItemType::Ring, "반지", OptionGrade::Legendary, OptionGrade::Rare);
  // This first drawing gives every slot a picture, a size and a frame, so the checks below prove
  // that the second one resets them.
  Draw(full);
  Draw(ItemSettingData{});
  for (std::size_t k = 0; k < slots.size(); ++k) {
    EXPECT_EQ(slots[k].picture.sprite(), kUiMaskSpritePath) << k;
    // The ring was drawn 80 x 40; the mask keeps no outline of it.
    EXPECT_EQ(slots[k].picture.width(), 0) << k;
    EXPECT_EQ(slots[k].picture.height(), 0) << k;
    EXPECT_EQ(slots[k].frame.color(), kTransparent) << k;
  }
  // Worn items make no inventory entries; only the setting's Inventory list does.
  EXPECT_EQ(inventory.childCount(), 0u);
}

// The real pictures: every secondary-weapon kind is drawn from the one folder and sits in slot 22.
TEST(EquipmentWindowPictures, SecondaryWeaponKindsLoadFromTheSubWeaponFolder) {
  ItemSettingLogic logic(testing::ShippedResources());
  std::array<EquipmentSlot, 25> slots;
  Container inventory;
  for (const ItemType type : {ItemType::Shield, ItemType::Blade, ItemType::Lapis, ItemType::SubWeapon2}) {
    SCOPED_TRACE(std::string(ItemTypeName(type)));
    // Points into the logic's own dictionary, so it is good only while logic lives; if several
    // items share the kind, the last one is taken.
    const Item* piece = nullptr;
    for (const Item& item : logic.itemDictionary.subWeaponList)
      if (item.type == type) piece = &item;
    ASSERT_NE(piece, nullptr);
    const int slot = ItemSettingLogic::IndexFromType(type);
    ASSERT_EQ(slot, 22);
    ItemSettingData data;
    // The setting gets its own copy, leaving the catalogue item untouched.
    data.items[static_cast<std::size_t>(slot)] = piece->DeepCopy();
    logic.SetItems(data, slots, inventory, "p");
    const std::string& shown = slots[22].picture.sprite();
    EXPECT_EQ(shown, files::Join(TEMSET_SOURCE_DIR "/resources", "Image/Item/SubWeapon/" + piece->name + ".svg"));
    // The comparison above checks only the text of the path; this makes sure that it leads to a
    // file.
    EXPECT_TRUE(files::Exists(shown));
    EXPECT_EQ(slots[22].picture.width(), 80);
    EXPECT_EQ(slots[22].picture.height(), 80);
  }
}

TEST(EquipmentWindowPictures, TheMaskIsTheShippedOne) {
  const ItemSettingLogic logic(testing::ShippedResources());
  EXPECT_EQ(logic.uiMask.source, files::Join(TEMSET_SOURCE_DIR "/resources", "Image/uiMask.svg"));
}

struct Inventory : EquipmentWindow {
  void SetUp() override {
    // The screen is connected before anything is drawn, so that taps on the entries reach
    // ui.opened.
    logic.itemSettingUI = &ui;
    for (const char* name : {"가", "나", "다", "라", "마"})
      pictures.Add(std::string("Image/Item/Ring/") + name, 200, 100);
  }
  // Builds a fresh setting each time: the order of names becomes the order of entries, and every
  // item is Epic with a 200 x 100 picture, hence drawn 80 x 40.
  void DrawInventory(const std::vector<std::string>& names) {
    ItemSettingData data;
    for (auto& name : names)
      data.Inventory.push_back(Graded(ItemType::Ring, name, OptionGrade::Epic, OptionGrade::None));
    Draw(data);
  }
  const Entry& At(std::size_t j) { return inventory.GetChild(j); }
};

TEST_F(Inventory, GrowsWithNewEntriesThatOpenTheirOwnPosition) {
  DrawInventory({"가", "나", "다"});
  ASSERT_EQ(inventory.childCount(), 3u);
  const Entry* first = &At(0);
  DrawInventory({"가", "나", "다", "라", "마"});
  ASSERT_EQ(inventory.childCount(), 5u);
  // The same address shows that the entry was reused, and that adding children does not move the
  // existing ones.
  EXPECT_EQ(&At(0), first);
  for (std::size_t j = 0; j < 5; ++j) {
    EXPECT_TRUE(At(j).shown()) << j;
    // In an inventory entry, image 0 is the item's picture and image 1 its frame.
    EXPECT_EQ(At(j).images[1]->color(), kEpic) << j;
    EXPECT_EQ(At(j).images[0]->width(), 80) << j;
    EXPECT_EQ(At(j).images[0]->height(), 40) << j;
  }
  EXPECT_EQ(At(4).images[0]->sprite(), "Image/Item/Ring/마");
  inventory.GetChild(4).Click();
  EXPECT_EQ(ui.opened, std::vector<int>{4});
}

TEST_F(Inventory, ShrinkingHidesTheSurplusAndGrowingShowsItAgain) {
  DrawInventory({"가", "나", "다", "라", "마"});
  DrawInventory({"라"});
  // Surplus entries stay as hidden children, so the count remains at the largest number drawn so
  // far.
  ASSERT_EQ(inventory.childCount(), 5u);
  EXPECT_TRUE(At(0).shown());
  EXPECT_EQ(At(0).images[0]->sprite(), "Image/Item/Ring/라");
  for (std::size_t j = 1; j < 5; ++j) EXPECT_FALSE(At(j).shown()) << j;
  inventory.GetChild(0).Click();
  // The tap reports the current position, 0, although this item stood at position 3 in the first
  // drawing.
  EXPECT_EQ(ui.opened, std::vector<int>{0});

  // Going from one item to two shows hidden entry 1 again instead of making a sixth, and entries 2
  // to 4 stay hidden.
  DrawInventory({"다", "가"});
  EXPECT_EQ(inventory.childCount(), 5u);
  EXPECT_TRUE(At(1).shown());
  EXPECT_EQ(At(1).images[0]->sprite(), "Image/Item/Ring/가");
  EXPECT_FALSE(At(2).shown());
  inventory.GetChild(1).Click();
  // The record still holds the earlier tap. The extra parentheses keep the macro from splitting
  // its arguments at the comma inside the braces.
  EXPECT_EQ(ui.opened, (std::vector<int>{0, 1}));
}

TEST_F(Inventory, EachDrawingIsOnePieceOfNewsForTheGrid) {
  int news = 0;
  // Subscribed before the first drawing, so that making entries counts too. The changes of one
  // drawing must arrive as a single notice, and a drawing that alters nothing must send none.
  inventory.rowNews().Subscribe([&] { ++news; });
  DrawInventory({"가", "나", "다", "라", "마"});  // five entries made and drawn
  EXPECT_EQ(news, 1);
  DrawInventory({"라", "가"});  // two redrawn, three hidden
  EXPECT_EQ(news, 2);
  DrawInventory({"라", "가"});  // nothing changes
  EXPECT_EQ(news, 2);
}

TEST_F(Inventory, EntriesMadeWithoutAScreenDoNothingWhenTapped) {
  // Takes back what SetUp connected, and must come before the drawing so that the entry is made
  // with no screen set.
  logic.itemSettingUI = nullptr;
  DrawInventory({"가"});
  inventory.GetChild(0).Click();
  EXPECT_TRUE(ui.opened.empty());
}

}  // namespace
}  // namespace temset
