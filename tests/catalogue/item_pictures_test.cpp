/*
 * Checks that an item's type and name lead to its picture, and that the catalogue and the picture
 * folder agree in both directions. The path functions are tested first on fixed names; then
 * catalogue items are looked up as files, and files as catalogue items. The last tests cover
 * ItemSprite, first against an in-memory table where pictures can be taken away, then against the
 * shipped folder under kResources, which the disk tests share.
 */
#include "catalogue/item_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "catalogue/item_dictionary.h"
#include "model/enum_names.h"
#include "platform/files.h"

namespace temset {
namespace {

// The sources expected further down are this root, the sprite's path and ".svg" joined, so a
// change here moves the reading and the expectations together.
const std::string kResources = std::string(TEMSET_SOURCE_DIR) + "/resources";

TEST(ItemPictureFolder, IsTheKindsNameWithSecondaryWeaponsTogether) {
  const std::pair<ItemType, std::string_view> cases[] = {
      {ItemType::Ring, "Ring"},           {ItemType::Weapon, "Weapon"},
      {ItemType::SubWeapon, "SubWeapon"}, {ItemType::Blade, "SubWeapon"},
      {ItemType::Lapis, "SubWeapon"},     {ItemType::Shield, "SubWeapon"},
      {ItemType::SubWeapon2, "SubWeapon"}, {ItemType::Heart, "Heart"},
      {ItemType::ShirtAndPants, "ShirtAndPants"}, {ItemType::NULL_, "NULL"},
  };
  // Five of the kinds share the folder SubWeapon, so a failing folder alone would not tell which
  // case broke; the kind's name does.
  for (const auto& [type, folder] : cases) EXPECT_EQ(ItemPictureFolder(type), folder) << ItemTypeName(type);
}

TEST(ItemSpritePath, KeepsTheNameAsItIs) {
  // The path carries no extension, so code that reads the file adds ".svg" itself. Spaces and
  // brackets stay unescaped, which means the file on disk must be named exactly like the item.
  EXPECT_EQ(ItemSpritePath(Item(ItemType::Lapis, "제네시스 라피스")), "Image/Item/SubWeapon/제네시스 라피스");
  EXPECT_EQ(ItemSpritePath(Item(ItemType::Ring, "오닉스 링(STR)")), "Image/Item/Ring/오닉스 링(STR)");
}

// Every catalogue item has a 512×512 picture where the equipment window and the browser both look.
TEST(ItemPictures, EveryCatalogueItemHasOne) {
  const ItemDictionary dictionary;
  const FolderResources resources(kResources);
  std::size_t items = 0;
  // The list's index is cast to an ItemType, so the lists have to stand in the order of the enum.
  for (std::size_t k = 0; k < dictionary.itemListList.size(); ++k) {
    const std::string_view browsed = ItemPictureFolder(static_cast<ItemType>(k));
    for (const Item& item : *dictionary.itemListList[k]) {
      ++items;
      const std::string path = ItemSpritePath(item);
      SCOPED_TRACE(path);
      // Folders are compared rather than types: an item whose type differs from its list's still
      // passes when both share a folder, as Blade and Shield do.
      EXPECT_EQ(ItemPictureFolder(item.type), browsed);
      const auto text = resources.ReadText(path + ".svg");
      ASSERT_TRUE(text) << "missing picture";
      const auto size = SvgSize(*text);
      ASSERT_TRUE(size);
      EXPECT_EQ(*size, std::make_pair(512.0f, 512.0f));
      // Qt draws currentColor as black on the dark screens.
      EXPECT_EQ(text->find("currentColor"), std::string::npos);
      const auto sprite = resources.FindSprite(path);
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->source, kResources + "/" + path + ".svg");
    }
  }
  // Empty lists would otherwise let the loops pass with nothing checked.
  EXPECT_GT(items, 0u);
}

// A picture left behind by a renamed item would hide that the new name has none.
TEST(ItemPictures, EveryPictureBelongsToACatalogueItem) {
  const ItemDictionary dictionary;
  // Being a set, it counts two items with the same folder and name once, as they share one file.
  std::set<std::string> expected;
  for (const auto* list : dictionary.itemListList)
    for (const Item& item : *list) expected.insert(ItemSpritePath(item) + ".svg");
  // No item owns this picture, yet it lies under Image/Item and would be reported as stray.
  expected.insert(std::string(kUnknownItemSpritePath) + ".svg");

  namespace fs = std::filesystem;
  std::size_t pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(kResources + "/Image/Item"))) {
    if (!entry.is_regular_file()) continue;
    ++pictures;
    // Made relative to the root, not to Image/Item, so that it has the form of the expected
    // entries, such as Image/Item/Ring/NAME.svg.
    const std::string relative = entry.path().lexically_relative(fs::path(kResources)).string();
    EXPECT_TRUE(expected.count(relative)) << "stray picture " << relative;
  }
  // Once each file is known to be expected, equal counts also prove that no expected file is
  // missing.
  EXPECT_EQ(pictures, expected.size());
}

// The tier colour is what tells these apart; the kind of weapon is the same.
TEST(ItemPictures, GenesisAndArcaneWeaponsLookDifferent) {
  const FolderResources resources(kResources);
  const auto genesis = resources.ReadText("Image/Item/Weapon/제네시스 투핸드소드.svg");
  const auto arcane = resources.ReadText("Image/Item/Weapon/아케인셰이드 투핸드소드.svg");
  ASSERT_TRUE(genesis && arcane);
  EXPECT_NE(*genesis, *arcane);
}

TEST(ItemPictures, SlotMaskAndUnknownAreShipped) {
  const FolderResources resources(kResources);
  for (const std::string_view path : {kUiMaskSpritePath, kUnknownItemSpritePath}) {
    const auto sprite = resources.FindSprite(path);
    ASSERT_TRUE(sprite) << path;
    EXPECT_EQ(sprite->width, 512);
    EXPECT_EQ(sprite->height, 512);
  }
}

// An in-memory Resources in which a path left out of the map is a missing picture. ReadText finds
// nothing, so ItemSprite has to manage with FindSprite.
struct TableResources : Resources {
  // std::less<> lets find take the string_view as it is, without building a string for the lookup.
  std::map<std::string, SpriteInfo, std::less<>> sprites;
  std::optional<std::string> ReadText(std::string_view) const override { return std::nullopt; }
  std::optional<SpriteInfo> FindSprite(std::string_view path) const override {
    const auto it = sprites.find(path);
    if (it == sprites.end()) return std::nullopt;
    return it->second;
  }
};

TEST(ItemSprite, FallsBackToTheUnknownPicture) {
  TableResources resources;
  // The size differs from the unknown picture's 512 x 512 to show that an item's own size comes
  // through.
  resources.sprites["Image/Item/SubWeapon/라피스 8형"] = {"own.svg", 200, 100};
  resources.sprites[std::string(kUnknownItemSpritePath)] = {"unknown.svg", 512, 512};

  const SpriteInfo own = ItemSprite(resources, Item(ItemType::Lapis, "라피스 8형"));
  EXPECT_EQ(own.source, "own.svg");
  EXPECT_EQ(own.width, 200);
  EXPECT_EQ(own.height, 100);
  // The second ring bears a name that has a picture, but under SubWeapon; the kind decides the
  // folder, so it falls back too.
  for (const Item& item : {Item(ItemType::Ring, "옛 파일의 반지"), Item(ItemType::Ring, "라피스 8형"),
                           Item(ItemType::Lapis, ""), Item(ItemType::NULL_, "")}) {
    EXPECT_EQ(ItemSprite(resources, item).source, "unknown.svg") << item.name;
  }

  // With the unknown picture gone as well, the caller still gets a usable shape: an empty source
  // and a square of positive size.
  resources.sprites.clear();
  const SpriteInfo none = ItemSprite(resources, Item(ItemType::Ring, "옛 파일의 반지"));
  EXPECT_EQ(none.source, "");
  EXPECT_EQ(none.width, none.height);
  EXPECT_GT(none.width, 0);
}

TEST(ItemSprite, FindsShippedPicturesOnDisk) {
  // The second argument is put in front of the source, so the same file that is a plain path in
  // the tests above becomes a file URL here.
  const FolderResources resources(kResources, "file://");
  EXPECT_EQ(ItemSprite(resources, Item(ItemType::Lapis, "제네시스 라피스")).source,
            "file://" + kResources + "/Image/Item/SubWeapon/제네시스 라피스.svg");
  const std::string unknown = "file://" + kResources + "/Image/Item/Unknown.svg";
  EXPECT_EQ(ItemSprite(resources, Item(ItemType::Weapon, "없는 무기")).source, unknown);
  // A name from a file must not reach another folder's picture.
  EXPECT_EQ(ItemSprite(resources, Item(ItemType::Ring, "../../Item/Weapon/제네시스 투핸드소드")).source, unknown);
}

}  // namespace
}  // namespace temset
