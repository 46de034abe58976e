#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets.h"
#include "storage/item_setting_data.h"
#include "storage/item_setting_ui_base.h"
#include "storage/setting_list.h"

namespace temset {

// What ends the name of every setting file.
inline constexpr std::string_view kSettingSuffix = ".json";

// Keeps one JSON file per item setting in the data folder and the list of saved settings on screen.
class ISFileManager {
 public:
  ISFileManager(std::string dataFolder, Container& contentTr, PopUpSink& popUps);
  // Its entries point back at it.
  ISFileManager(const ISFileManager&) = delete;
  ISFileManager& operator=(const ISFileManager&) = delete;

  ItemSettingUIBase* itemSettingUI = nullptr;
  // The combat-power line of a setting's entry, and a name for the rules and data that make it (the
  // listing's index keeps the lines of one such name only, with the build's digest). None: no lines.
  std::function<std::string(const ItemSettingData&)> figureOf;
  std::string figureKind;
  // The wall clock: the listing's index vouches only for files left alone for a while before it.
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;

  // Lists every setting of the folder (its "*.json" files) under its file's name, and clears what cut-off
  // saves left; no other file is touched or counted. Files that cannot be read are kept, logged and
  // counted in one pop-up. Returns the path of every setting file, readable or not. A folder that cannot
  // be made or read is logged, said in a pop-up and lists nothing. A file that is as it was at an earlier
  // listing (ListingIndex, "<folder>.listing") lists as it did then without being read again.
  std::vector<std::string> LoadItemSettingsFromFile();
  // Writes a new setting's file (never over another) and lists it, marked and in view.
  bool CreateISToJson(ItemSettingData _itemSettingData);
  // The setting of the file under a new name, checked as a new setting's name is (same messages): the file
  // is moved in one step that never replaces another file, then its stored name is rewritten. A crash
  // between the two leaves one file under the new name storing the old, which lists and opens under its
  // file's name (see GetItemSettingData) and stores it at its next save. The new path, or nothing (with a
  // pop-up) when refused or failed, with the file as it was.
  std::optional<std::string> RenameSetting(const std::string& _path, const std::string& _newName);
  // A copy of the setting's file under a new name, written as a new setting's is (never over another).
  std::optional<std::string> DuplicateSetting(const std::string& _path, const std::string& _newName);
  // A name for a copy of the setting that no file has yet: its own with the first number from 2 that is free.
  std::string FreeNameLike(const std::string& _settingName) const;
  // Completes the record in place and replaces its file; false (with a pop-up) when the write failed. A
  // listed setting's entry follows (its combat power and time of change).
  // Changes to the open setting come through SettingChanges, which shows the combat power after it.
  bool SaveIs(ItemSettingData& _itemSettingData, const std::string& _path);
  // Deletes the file, then its entry and key; when the file stays, so do they (with a pop-up): false.
  bool DeleteCurFile(const std::string& _path);
  // The setting of the file, named after the file (a stored name that differs is logged once and
  // replaced: the next save writes the file's name).
  std::optional<ItemSettingData> GetItemSettingData(const std::string& _path);

  const std::string& folder() const { return folder_; }
  std::size_t listedCount() const { return list_.size(); }
  SettingList& list() { return list_; }

  // A name that can be a file of the folder and nothing else; empty when it can, else the message.
  static std::string_view CheckSettingName(std::string_view name);
  // The name of the setting a file holds: its file name without ".json", made valid UTF-8.
  static std::string SettingNameOf(std::string_view path);

 private:
  friend class ItemSettingObject;
  // Lists (or relists) the setting of the file at `path`.
  void Relist(const std::string& path, const ItemSettingData& data);
  bool Write(ItemSettingData& data, const std::string& path);
  // The path a new setting of that name gets, or nothing (with the pop-up) when the name is refused.
  std::optional<std::string> PathForNewName(const std::string& name);
  // Writes a new file, never over another; false with the pop-up.
  bool WriteNew(ItemSettingData& data, const std::string& path);

  std::string folder_;
  Container& contentTr;
  PopUpSink& popUps_;
  // The listed settings by path; the container's entries show them.
  SettingList list_;
};

}  // namespace temset
