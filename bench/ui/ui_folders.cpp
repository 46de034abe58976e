/*
 * Makes the settings the screens are timed on and saves them through ISFileManager. Both folder
 * makers go through Write and differ in how many settings they ask for and in the function that
 * makes each one.
 */
#include "ui/ui_folders.h"

#include "catalogue/item_dictionary.h"
#include "full_setting.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "screens/item_setting_screen.h"
#include "storage/is_file_manager.h"
#include "warrior_setting.h"

namespace temset::bench {
namespace {

struct NoPopUps : PopUpSink {
  void GeneratePopUp(std::string_view) override {}
};

bool Write(const std::string& appData, int count, ItemSettingData (*make)(int)) {
  log::ScopedSinks quiet{{}, {}};
  Container list;
  NoPopUps popUps;
  ISFileManager manager(SettingFolderOf(appData), list, popUps);
  // Stops at the first setting that fails; those created before it are not removed.
  for (int i = 0; i < count; ++i)
    if (!manager.CreateISToJson(make(i))) return false;
  return true;
}

}  // namespace

ItemSettingData OpenedSetting() {
  const ItemDictionary d;
  ItemSettingData data = FourSetWarrior(d);
  data.settingName = "벤치";
  // Round the kinds, a new item of each kind every round, so that the grid shows many pictures.
  for (std::size_t round = 0; data.Inventory.size() < kInventorySize; ++round) {
    bool took = false;
    // Round 0 takes the first item of each list, round 1 the second, and a list that has run out
    // is passed over. The size is tested here too, as the inventory can fill up halfway through a
    // round.
    for (const std::vector<Item>* list : d.itemListList) {
      if (list == nullptr || round >= list->size() || data.Inventory.size() >= kInventorySize) continue;
      data.Inventory.push_back((*list)[round].DeepCopy());
      took = true;
    }
    // A round that took nothing means that the lists are used up. Without this exit a small
    // catalogue would keep the outer loop running for ever.
    if (!took) break;
  }
  return data;
}

bool MakeOpenFolder(const std::string& appData) {
  return Write(appData, 1, [](int) { return OpenedSetting(); });
}

bool MakeListFolder(const std::string& appData, int count) { return Write(appData, count, FullSetting); }

}  // namespace temset::bench
