#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app_fixture.h"
#include "support/catalogue_item.h"
#include "catalogue/item_dictionary.h"
#include "platform/files.h"
#include "storage/setting_json.h"

namespace temset::testing {

inline constexpr std::size_t kSwordHeroRingSlot = 3;
inline constexpr std::size_t kSwordHeroWeaponSlot = 7;

// The app with one setting written to its folder and opened from the list, as a user opens it.
struct SavedSetting : AppFixture {
  ItemDictionary catalogue;

  Item FromCatalogue(const std::vector<Item>& list, std::string_view name) const {
    return CatalogueItem(list, name);
  }

  // A hero of level 260 wearing 아케인셰이드 세이버 and 버서커의 임모탈 링.
  ItemSettingData SwordHero() const {
    ItemSettingData data("검 영웅", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[kSwordHeroWeaponSlot] = FromCatalogue(catalogue.weaponList, "아케인셰이드 세이버");
    data.items[kSwordHeroRingSlot] = FromCatalogue(catalogue.ringList, "버서커의 임모탈 링");
    return data;
  }

  void Open(ItemSettingData data) {
    CompleteForSave(data);
    const std::string folder = SettingFolderOf(temp.path());
    ASSERT_TRUE(files::EnsureFolder(folder));
    WriteFile(files::Join(folder, data.settingName + ".json"), WriteSettingJson(data));
    OpenItemSettingScreen();
    ASSERT_EQ(settingScreen().settingList.childCount(), 1u);
    settingScreen().settingList.GetChild(0).Click();
    ASSERT_TRUE(widgets().itemSettingCanvas->shown());
  }

  ItemSettingWidgets& widgets() { return settingScreen().widgets; }
  ItemSettingData& data() { return settingScreen().itemSettingLogic.GetItemSettingData(); }
  // What the file holds now.
  ItemSettingData Saved() {
    auto read = settingScreen().fileManager.GetItemSettingData(settingScreen().itemSettingLogic.GetCurPath());
    EXPECT_TRUE(read.has_value());
    return read.value_or(ItemSettingData{});
  }
};

}  // namespace temset::testing
