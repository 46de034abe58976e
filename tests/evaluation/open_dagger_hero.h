#pragma once

#include <gtest/gtest.h>

#include <string>

#include "enhancement/item_info_fixture.h"
#include "evaluation/setting_changes.h"
#include "platform/files.h"

namespace temset::testing {

inline constexpr std::size_t kDaggerHeroWeaponSlot = 7;

// A level-200 hero with a level-150 dagger of attack 100, saved and open as the app opens it, with the road of
// a change over its real file and a screen that records what it is asked to do.
// STR 4 + 200 x 5 + 14 = 1018, DEX 4: S = (4 x 1018 + 4) / 100 = 40.76; A = 100; trunc(1.35 x 4076) = 5502.
struct OpenDaggerHero : ::testing::Test {
  TempFolder temp;
  Container list;
  PopUpRecorder popUps;
  LogCapture log;
  ScreenCalls screen;
  ISFileManager fileManager{temp.path(), list, popUps};
  ItemSettingLogic logic{ShippedResources()};
  SettingChanges changes{logic, fileManager, screen, popUps};
  std::string path = files::Join(temp.path(), "단검 영웅.json");
  ItemSettingData opened;

  void SetUp() override {
    ItemSettingData data("단검 영웅", CharacterClassGroup::Warrior, CharacterClass::Hero);
    Item dagger(ItemType::Weapon, "단검", 150, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -1);
    dagger.weaponType = WeaponType::Dagger;
    data.items[kDaggerHeroWeaponSlot] = dagger;
    data.plusStat.Level = 200;
    ASSERT_TRUE(fileManager.CreateISToJson(data));
    auto stored = fileManager.GetItemSettingData(path);
    ASSERT_TRUE(stored);
    opened = *stored;
    logic.SetItems(std::move(*stored), path);
  }
};

}  // namespace temset::testing
