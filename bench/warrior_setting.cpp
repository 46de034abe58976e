/*
 * Equips a warrior from the catalogue, one item for each of 25 slots, and gives them all the same
 * potential lines. CompleteForSave then runs once over the whole setting, after the last slot is
 * filled.
 */
#include "warrior_setting.h"

#include <algorithm>
#include <iterator>

#include "evaluation/slots.h"

namespace temset::bench {

ItemSettingData FourSetWarrior(const ItemDictionary& d) {
  ItemSettingData data("벤치", CharacterClassGroup::Warrior, CharacterClass::Hero);
  const SetName sets[] = {SetName::BossTrinket, SetName::Eternel_Warrior, SetName::Arcane_Warrior,
                          SetName::Absolute_Warrior};
  for (int slot = 0; slot < 25; ++slot) {
    const auto& list = *d.itemListList[static_cast<std::size_t>(TypeFromIndex(slot))];
    const Item* chosen = nullptr;
    for (const Item& item : list) {
      const bool wearable = item.reqClassGroup == CharacterClassGroup::NULL_ ||
                            item.reqClassGroup == CharacterClassGroup::Warrior;
      if (!wearable) continue;
      // The first wearable item is only a fallback; the search goes on for a set piece. With
      // wearable items at 0 and 3 and set pieces among them at 5 and 8, item 5 is taken. The order
      // of the catalogue decides, not that of `sets`.
      if (chosen == nullptr) chosen = &item;
      if (std::find(std::begin(sets), std::end(sets), item.setName) != std::end(sets)) {
        chosen = &item;
        break;
      }
    }
    // A copy, so that the potentials set below do not reach the catalogue's own item.
    Item item = chosen->DeepCopy();
    item.upPotentialGrade = OptionGrade::Legendary;
    item.upPotential = {Potential("STR : +12%"), Potential("STR : +9%"), Potential("올스탯 : +6%")};
    item.downPotentialGrade = OptionGrade::Unique;
    item.downPotential = {Potential("공격력 : +10"), Potential("STR : +8%"), Potential("데미지 : +6%")};
    data.items[static_cast<std::size_t>(slot)] = std::move(item);
  }
  CompleteForSave(data);
  return data;
}

}  // namespace temset::bench
