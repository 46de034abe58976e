// One change as a user makes it, beside a plain atomic write of the same file.
#include <benchmark/benchmark.h>

#include "bars.h"
#include "data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "screens/item_setting_screen.h"
#include "screens/temset_app.h"
#include "storage/setting_json.h"
#include "warrior_setting.h"

namespace temset::bench {

bool WritePlain(const std::string& folder, const std::string& path, const std::string& content);

namespace {

struct Quiet {
  log::ScopedSinks sinks{{}, {}};
};

// The app on the item-setting screen with a full warrior's setting open and its weapon in the detail
// panel, bonus attack chosen on the first line.
struct OpenWeapon {
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  std::string folder = files::Join(DataFolder(), "change");
  TemsetApp app{folder, resources};
  ItemSettingScreen* screen = nullptr;

  OpenWeapon() {
    app.LoadScreen(kItemSettingScreen);
    app.Tick(0);
    screen = &dynamic_cast<ItemSettingScreen&>(app.screen());
    ItemSettingData data = FourSetWarrior(screen->itemSettingLogic.itemDictionary);
    data.settingName = "변경";
    screen->fileManager.CreateISToJson(data);
    screen->settingList.GetChild(screen->settingList.childCount() - 1).Click();
    screen->ui.ClickEquipmentWindowBtn(7);
    screen->infoWidgets.enforcesDropdown.SetValue(1);
    screen->additionalKinds[0].SetValue(13);
    screen->additionalValues[0].SetValue(4);
  }
};

void ApplyBonusStats(benchmark::State& state) {
  Quiet quiet;
  OpenWeapon open;
  ItemSettingScreen& s = *open.screen;
  for (auto _ : state) {
    // The bonus-stat apply button: the layer, the save, the combat power, the detail panel's redraw.
    s.additionalManager.AdditionalApply();
    ItemSettingLogic& logic = s.itemSettingLogic;
    s.ui.TurnOnItemSetting(logic.GetItemSettingData(), logic.GetCurPath());  // the equipment window too
    state.PauseTiming();
    open.app.popUps().popUps().Clear();
    state.ResumeTiming();
  }
  if (s.widgets.combatPowerText.text().empty()) state.SkipWithError("no combat power was shown");
}

void WriteChangedSettingBytes(benchmark::State& state) {
  Quiet quiet;
  OpenWeapon open;
  ItemSettingLogic& logic = open.screen->itemSettingLogic;
  const std::string bytes = WriteSettingJson(logic.GetItemSettingData());
  const std::string path = logic.GetCurPath();
  const std::string folder = path.substr(0, path.rfind('/'));
  for (auto _ : state)
    if (!WritePlain(folder, path, bytes)) return state.SkipWithError("the bytes could not be written");
}

void Timing(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->MinTime(0.2);
}

BENCHMARK(ApplyBonusStats)->Apply(Timing);
BENCHMARK(WriteChangedSettingBytes)->Apply(Timing);

[[maybe_unused]] const bool kBar = RatioBar("change_vs_write", "ApplyBonusStats", "WriteChangedSettingBytes", 1.5);

}  // namespace
}  // namespace temset::bench
