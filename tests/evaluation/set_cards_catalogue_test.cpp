#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/item_dictionary.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/set_counts.h"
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

// A piece named on a card is spelled as in the catalogue, or it could never be marked; and every piece is of a
// kind that some slot takes.
TEST(ShippedSetCards, EveryPieceIsOfAKindASlotTakesAndEveryNamedPieceIsACatalogueItem) {
  const ItemDictionary dictionary;
  std::set<std::pair<ItemType, std::string>> catalogue;
  for (const auto* list : dictionary.itemListList)
    for (const Item& item : *list) catalogue.emplace(item.type, item.name);
  for (int n = 1; n <= kSetNameLast; ++n) {
    const SetCardTemplate& t = ShippedCards()[static_cast<std::size_t>(n)];
    for (std::size_t j = 0; j < t.itemNames.size(); ++j) {
      const std::string piece = t.setName + ": " + t.itemNames[j] + " (" + std::string(ItemTypeName(t.itemTypes[j])) + ")";
      EXPECT_GE(IndexFromType(t.itemTypes[j]), 0) << piece;
      // An any-of-kind entry stands for a family.
      if (t.choose1Array[j]) continue;
      EXPECT_TRUE(catalogue.count({t.itemTypes[j], t.itemNames[j]})) << piece;
    }
  }
}

constexpr int kSlots = static_cast<int>(kSlotCount);

bool Fits(const Item& item, int slot) {
  return TypeFromIndex(slot) == item.type || IndexFromType(item.type) == slot;
}

// Kuhn's augmenting path: gives piece j a free slot, moving pieces that hold slots it could use.
bool Place(std::size_t j, const std::vector<std::vector<const Item*>>& items, std::vector<bool>& tried,
           std::vector<int>& pieceInSlot) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    if (tried[s] || std::none_of(items[j].begin(), items[j].end(), [&](const Item* i) { return Fits(*i, slot); }))
      continue;
    tried[s] = true;
    if (pieceInSlot[s] < 0 || Place(static_cast<std::size_t>(pieceInSlot[s]), items, tried, pieceInSlot)) {
      pieceInSlot[s] = static_cast<int>(j);
      return true;
    }
  }
  return false;
}

// No catalogue item belongs to these sets, as no real piece of them is known: their cards never show.
const std::set<SetName> kOutOfReachOnPurpose{SetName::ImmortalMeisterHero, SetName::EternalMeisterHero};

// Every tier a card shows can be reached: as many of its pieces as its highest tier needs, each a catalogue
// item of the set in a slot of its own, are counted by the same road as the set cards and combat power,
// without help from a lucky item.
TEST(ShippedSetCards, EveryTierACardShowsCanBeReachedWithCatalogueItems) {
  const ItemDictionary dictionary;
  for (int n = 1; n <= kSetNameLast; ++n) {
    const SetName set = static_cast<SetName>(n);
    const SetCardTemplate& t = ShippedCards()[static_cast<std::size_t>(n)];
    SCOPED_TRACE(t.setName);
    std::vector<std::vector<const Item*>> items(t.itemNames.size());  // catalogue items of each piece
    for (const auto* list : dictionary.itemListList)
      for (const Item& item : *list) {
        if (item.setName != set) continue;
        const int piece = PieceOf(t.itemNames, t.itemTypes, t.choose1Array, item);
        EXPECT_GE(piece, 0) << item.name;
        if (piece >= 0) items[static_cast<std::size_t>(piece)].push_back(&item);
      }
    if (kOutOfReachOnPurpose.count(set)) {
      for (const auto& piece : items) EXPECT_TRUE(piece.empty()) << "a catalogue item has this set: give it its tiers";
      continue;
    }
    std::vector<int> pieceInSlot(kSlotCount, -1);
    for (std::size_t j = 0; j < items.size(); ++j) {
      std::vector<bool> tried(kSlotCount, false);
      Place(j, items, tried, pieceInSlot);
    }
    ItemSettingData data("세트", CharacterClassGroup::NULL_, CharacterClass::NULL_);
    for (int slot = 0; slot < kSlots; ++slot) {
      const int piece = pieceInSlot[static_cast<std::size_t>(slot)];
      if (piece < 0) continue;
      const auto& candidates = items[static_cast<std::size_t>(piece)];
      const auto fitting = std::find_if(candidates.begin(), candidates.end(), [&](const Item* i) { return Fits(*i, slot); });
      data.items[static_cast<std::size_t>(slot)] = (*fitting)->DeepCopy();
    }
    const auto counts = CountSets(data, ShippedCards());
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_GE(counts[0].CountExcludingLuckyItem(), t.setCounts.back())
        << "the highest tier needs " << t.setCounts.back() << " pieces";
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
