/*
 * Times the two core computations without any screen: constructing the item catalogue, and working
 * out the combat power of a complete warrior setting. Both report in microseconds and are held to
 * bars in the same unit.
 */
#include <benchmark/benchmark.h>

#include "bars.h"
#include "warrior_setting.h"
#include "catalogue/item_dictionary.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/set_counts.h"
#include "evaluation/slots.h"
#include "platform/resources.h"

namespace temset::bench {
namespace {

void BuildCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    ItemDictionary catalogue;
    // Taking the pointer keeps the construction from being optimised away. The catalogue is
    // destroyed inside the loop, so that cost is timed too.
    benchmark::DoNotOptimize(catalogue.weaponList.data());
  }
}

void CombatPowerOfAFullSetting(benchmark::State& state) {
  const FolderResources resources(TEMSET_SOURCE_DIR "/resources");
  ItemSettingLogic logic(resources);
  logic.SetItems(FourSetWarrior(logic.itemDictionary), "");
  for (auto _ : state) benchmark::DoNotOptimize(logic.GetCombatPower());
  state.counters["sets"] =
      static_cast<double>(CountSets(logic.GetItemSettingData(), logic.setOptionPrefabs).size());
}

BENCHMARK(BuildCatalogue)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(CombatPowerOfAFullSetting)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// Each registration returns true, so && goes on to the second.
[[maybe_unused]] const bool kBars = MicrosecondsBar("catalogue_build_us", "BuildCatalogue", 500) &&
                                    MicrosecondsBar("combat_power_us", "CombatPowerOfAFullSetting", 20);

}  // namespace
}  // namespace temset::bench
