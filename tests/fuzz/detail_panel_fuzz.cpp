// A setting file as the app opens it: read, drawn in the equipment window, every item in the detail
// panel, the set cards and the combat power.
#include <memory>
#include <string>

#include "enhancement/item_info.h"
#include "evaluation/combat_power.h"
#include "evaluation/set_option_manager.h"
#include "fuzz_support.h"
#include "platform/resources.h"
#include "screens/no_setting_screen.h"
#include "storage/setting_json.h"

using namespace temset;

namespace {

struct NoStack : PanelStack {
  void PushAndSetTrue(const std::shared_ptr<Panel>& panel) override { panel->SetActive(true); }
  void PopAndSetFalse() override {}
};

struct NoPopUps : PopUpSink {
  void GeneratePopUp(std::string_view) override {}
};

// Built once: the catalogue and the set cards take longer than one input.
struct Screen {
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  ItemSettingLogic logic{resources};
  Container settingList, setCards, inventory;
  std::array<EquipmentSlot, 25> slots;
  NoPopUps popUps;
  NoSettingScreen screen;
  NoStack stack;
  // A folder that is never written: nothing here saves.
  ISFileManager fileManager{"/nonexistent/temset-fuzz", settingList, popUps};
  ItemInfoWidgets widgets;
  ItemInfo info{logic, fileManager, screen, stack, popUps, widgets};
  SetOptionManager setOptions{logic, setCards};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  static Screen s;
  SettingReadResult read = ReadSettingJson(fuzz::Text(data, size));
  if (!read.data) return 0;
  const ItemSettingData setting = *read.data;
  s.logic.SetItems(std::move(*read.data), s.slots, s.inventory, "/nonexistent/temset-fuzz/x.json");
  const std::string power = CombatPowerText(setting, s.logic.setOptionPrefabs);
  fuzz::Check(!power.empty(), "no combat-power text");
  fuzz::Check(s.logic.GetCombatPower() == power, "the screen's combat power differs from the setting's");
  // Showing an item refreshes its star-force stats in memory, so the figure may change from here on.
  for (int slot = 0; slot < 25; ++slot)
    s.info.Init(ItemSettingLogic::TypeFromIndex(slot), slot, true, false, slot, true);
  for (std::size_t i = 0; i < setting.Inventory.size() && i < 64; ++i)
    s.info.Init(setting.Inventory[i].type, static_cast<int>(i), true, true, -1, true);
  s.setOptions.UIReset();
  fuzz::Check(!s.logic.GetCombatPower().empty(), "no combat-power text after the panels");
  return 0;
}
