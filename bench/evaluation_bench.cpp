#include <benchmark/benchmark.h>

#include "bars.h"
#include "catalogue/item_dictionary.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/set_option_manager.h"
#include "evaluation/slots.h"
#include "platform/resources.h"

namespace temset::bench {
namespace {

void BuildCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    ItemDictionary catalogue;
    benchmark::DoNotOptimize(catalogue.weaponList.data());
  }
}

// A warrior's finished equipment: a piece of a set in every slot that has one (boss accessories and the
// three armour sets), three potential lines on both sides of every item.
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
      if (chosen == nullptr) chosen = &item;
      if (std::find(std::begin(sets), std::end(sets), item.setName) != std::end(sets)) {
        chosen = &item;
        break;
      }
    }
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

void CombatPowerOfAFullSetting(benchmark::State& state) {
  const FolderResources resources(TEMSET_SOURCE_DIR "/resources");
  ItemSettingLogic logic(resources);
  Container cards;
  SetOptionManager setOptions(logic, LoadSetCardTemplates(resources), cards);
  logic.setOptionManager = &setOptions;
  logic.SetItems(FourSetWarrior(logic.itemDictionary), "");
  for (auto _ : state) benchmark::DoNotOptimize(logic.GetCombatPower());
  state.counters["cards"] = static_cast<double>(setOptions.GetsnObjList().size());
}

BENCHMARK(BuildCatalogue)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(CombatPowerOfAFullSetting)->Unit(benchmark::kMicrosecond)->Repetitions(9);

[[maybe_unused]] const bool kBars = MicrosecondsBar("catalogue_build_us", "BuildCatalogue", 500) &&
                                    MicrosecondsBar("combat_power_us", "CombatPowerOfAFullSetting", 20);

}  // namespace
}  // namespace temset::bench
