#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/item_dictionary.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/set_option_manager.h"
#include "evaluation/set_option_object.h"
#include "evaluation/slots.h"
#include "model/enum_names.h"
#include "support/shipped_resources.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

const SetOptionPrefabs& ShippedCards() {
  static const SetOptionPrefabs prefabs = LoadSetCardTemplates(FolderResources(TEMSET_SOURCE_DIR "/resources"));
  return prefabs;
}

TEST(ShippedSetCards, EveryCatalogueItemWithASetIsAPieceOfItsCard) {
  const ItemDictionary dictionary;
  int items = 0;
  for (const auto* list : dictionary.itemListList) {
    for (const Item& item : *list) {
      if (item.setName == SetName::NULL_) continue;
      ++items;
      const int n = static_cast<int>(item.setName);
      ASSERT_TRUE(n >= 1 && n <= kSetNameLast) << item.name;
      const SetCardTemplate& t = ShippedCards()[static_cast<std::size_t>(n)];
      Entry entry(SetOptionObject::LabelCount(t.setCounts.size()), 0);
      SetOptionObject card(t, entry);
      card.SetItem(item);
      EXPECT_EQ(card.GetCountExcludingLuckyItem(), 1)
          << item.name << " (" << ItemTypeName(item.type) << ") is no piece of " << t.setName;
    }
  }
  EXPECT_GT(items, 0) << "the catalogue has no set items";
}

// A piece named on a card is spelled as in the catalogue, or it could never be marked.
TEST(ShippedSetCards, EveryNamedPieceThatCanBeWornIsACatalogueItemOfItsKind) {
  const ItemDictionary dictionary;
  std::set<std::pair<ItemType, std::string>> catalogue;
  for (const auto* list : dictionary.itemListList)
    for (const Item& item : *list) catalogue.emplace(item.type, item.name);
  for (int n = 1; n <= kSetNameLast; ++n) {
    const SetCardTemplate& t = ShippedCards()[static_cast<std::size_t>(n)];
    for (std::size_t j = 0; j < t.itemNames.size(); ++j) {
      // An overall has no slot, and an any-of-kind entry stands for a family.
      if (t.choose1Array[j] || IndexFromType(t.itemTypes[j]) < 0) continue;
      EXPECT_TRUE(catalogue.count({t.itemTypes[j], t.itemNames[j]}))
          << t.setName << ": " << t.itemNames[j] << " (" << ItemTypeName(t.itemTypes[j]) << ")";
    }
  }
}

// The whole road on the shipped cards: a lucky genesis weapon completes an arcane set of three pieces.
TEST(ShippedSetCards, AGenesisWeaponFillsTheWeaponOfAnotherClassSet) {
  const ItemDictionary dictionary;
  auto find = [&](ItemType type, const std::string& name) {
    for (const Item& item : *dictionary.itemListList.at(static_cast<std::size_t>(ListIndexOfKind(type))))
      if (item.name == name) return item.DeepCopy();
    throw std::out_of_range(name);
  };
  ItemSettingLogic logic{testing::ShippedResources()};
  auto& items = logic.GetItemSettingData().items;
  items[7] = find(ItemType::Weapon, "제네시스 대거");
  items[9] = find(ItemType::Helmet, "아케인셰이드 시프햇");
  items[17] = find(ItemType::Gloves, "아케인셰이드 시프글러브");
  items[23] = find(ItemType::Cape, "아케인셰이드 시프케이프");
  Container content;
  SetOptionManager manager(logic, content);
  manager.UIReset();
  ASSERT_EQ(manager.GetsnObjList().size(), 2u);
  const SetOptionObject& eternel = *manager.GetsnObjList()[0];
  const SetOptionObject& arcane = *manager.GetsnObjList()[1];
  EXPECT_EQ(eternel.setName, "에테르넬 세트(도적)");
  EXPECT_EQ(eternel.GetCount(), 1);
  EXPECT_EQ(arcane.setName, "아케인셰이드 세트(도적)");
  EXPECT_EQ(arcane.GetCount(), 4);
  EXPECT_NE(arcane.itemNameText.text().find("<color=#FFB200>제네시스 대거</color>"), std::string::npos);
}

}  // namespace
}  // namespace temset
