// What a change would do before it is made: one what-if of a full setting, and a slot's whole catalogue list
// ranked.
#include <benchmark/benchmark.h>

#include "bars.h"
#include "evaluation/power_gain.h"
#include "evaluation/set_counts.h"
#include "platform/resources.h"
#include "rules/star_force_stats.h"
#include "warrior_setting.h"

namespace temset::bench {
namespace {

constexpr int kWeaponSlot = 7;

struct FullWarrior {
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  ItemSettingLogic logic{resources};
  FullWarrior() { logic.SetItems(FourSetWarrior(logic.itemDictionary), ""); }
};

void WhatIfOfAFullSetting(benchmark::State& state) {
  FullWarrior w;
  // One star-force step on the weapon, as the star panel's preview line asks.
  const SettingChanges::Edit step = [](ItemSettingData& d) {
    Item& weapon = d.items[kWeaponSlot];
    ++weapon.starforce;
    UpdateStarForceStats(weapon);
    return true;
  };
  for (auto _ : state) benchmark::DoNotOptimize(FigureAfter(w.logic, step));
  state.counters["sets"] = static_cast<double>(CountSets(w.logic.GetItemSettingData(), w.logic.setOptionPrefabs).size());
}

void RankTheWholeWeaponList(benchmark::State& state) {
  FullWarrior w;
  // Every weapon made to fit, so that the whole list of 137 is weighed, not only the warrior's.
  for (Item& weapon : w.logic.itemDictionary.weaponList) weapon.reqClassGroup = CharacterClassGroup::NULL_;
  std::size_t ranked = 0;
  for (auto _ : state) {
    const auto list = RankSlot(w.logic, kWeaponSlot, ItemType::Weapon);
    ranked = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = static_cast<double>(ranked);
  if (ranked != w.logic.itemDictionary.weaponList.size()) state.SkipWithError("not every weapon was ranked");
}

BENCHMARK(WhatIfOfAFullSetting)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(RankTheWholeWeaponList)->Unit(benchmark::kMillisecond)->Repetitions(9);

[[maybe_unused]] const bool kBars = MicrosecondsBar("preview_delta_us", "WhatIfOfAFullSetting", 2000) &&
                                    MillisecondsBar("rank_list_ms", "RankTheWholeWeaponList", 16);

}  // namespace
}  // namespace temset::bench
