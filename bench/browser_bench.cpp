// The item browser opened from a slot: every entry filled with its item, its marks and what it would do in
// the slot, ordered by that change, then filtered by class group.
#include <benchmark/benchmark.h>

#include "bars.h"
#include "evaluation/item_setting_logic.h"
#include "platform/resources.h"
#include "warrior_setting.h"

namespace temset::bench {
namespace {

constexpr int kWeaponSlot = 7;

void OpenTheBrowserFromTheWeaponSlot(benchmark::State& state) {
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  ItemSettingLogic logic{resources};
  ItemSettingData data = FourSetWarrior(logic.itemDictionary);
  data.items[kWeaponSlot] = Item();  // the browser opens only on an empty slot
  logic.SetItems(std::move(data), "");
  // Every weapon made to fit, so that the whole list of 137 is weighed, not only the warrior's.
  for (Item& weapon : logic.itemDictionary.weaponList) weapon.reqClassGroup = CharacterClassGroup::NULL_;
  Container entries;
  MakeBrowserEntries(entries, logic.itemDictionary.subWeaponList.size());
  for (auto _ : state) {
    logic.SearchItems(ItemType::Weapon, entries, kWeaponSlot, BrowserOrder::PowerChange);
    logic.DisplayCertainItem(CharacterClassGroup::NULL_, entries);
  }
  std::size_t weighed = 0;
  for (std::size_t i = 0; i < entries.childCount(); ++i) weighed += !entries.GetChild(i).labels[3]->text().empty();
  state.counters["weighed"] = static_cast<double>(weighed);
  if (weighed != logic.itemDictionary.weaponList.size()) state.SkipWithError("not every weapon was weighed");
}

BENCHMARK(OpenTheBrowserFromTheWeaponSlot)->Unit(benchmark::kMillisecond)->Repetitions(9);

[[maybe_unused]] const bool kBars = MillisecondsBar("browser_open_ms", "OpenTheBrowserFromTheWeaponSlot", 16);

}  // namespace
}  // namespace temset::bench
