#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/enums.h"
#include "platform/widgets.h"

namespace temset {

class ISFileManager;
class ItemSettingObject;

// A saved setting as the list shows it.
struct ListedSetting {
  std::string path;
  std::string name;
  CharacterClass charaacterClass = CharacterClass::NULL_;
  std::string power;           // the combat-power line; "" when none is known
  std::int64_t changedAt = 0;  // the file's last change of content, in nanoseconds since the epoch
  std::string sortKey;         // made from the name when listed
};

// The saved-settings list: every listed setting, shown through the name filter in the chosen order (by
// name in Korean order, or the most recently changed first). Entry k of the container shows row k, so a
// new order or filter rewrites the texts of the entries whose rows changed and remakes none.
class SettingList {
 public:
  // Label 0 the name, 1 the class, 2 the combat power; image 0 the highlight (clear when none).
  static constexpr EntryTemplate kEntry{3, 1};
  // From this many settings on the filter field is offered; below, a filter is dropped.
  static constexpr std::size_t kFilterFrom = 6;
  static constexpr Color kHighlight{0xf2 / 255.0f, 0xb8 / 255.0f, 0x4b / 255.0f, 1};

  SettingList(Container& contentTr, ISFileManager& fileManager);
  ~SettingList();
  SettingList(const SettingList&) = delete;
  SettingList& operator=(const SettingList&) = delete;

  Panel filterPanel{"settingFilterPanel"};
  InputField filterField;
  Toggle recentFirst;  // the order: off by name, on the most recently changed first
  // The row to bring into view, told by a change of the text: "" and then the row's number.
  Label focusRow;

  // Adds the setting, or replaces the one of its path; Redraw shows it.
  void Put(ListedSetting setting);
  bool Remove(const std::string& path);
  // Forgets every setting (a new listing follows).
  void Clear();
  const ListedSetting* Find(const std::string& path) const;
  // Marks the setting (the one just made or renamed) and brings it into view, dropping a filter that hides it.
  void Highlight(const std::string& path);
  void Redraw();

  // The setting shown on `row`, or null.
  const ListedSetting* AtRow(int row) const;
  // The row that shows the setting, or -1.
  int RowOf(const std::string& path) const;
  std::size_t size() const { return settings_.size(); }

 private:
  // Tells the view to bring the row into view; nothing for a row that is not there.
  void Focus(int row);

  Container& contentTr_;
  ISFileManager& fileManager_;
  std::map<std::string, ListedSetting> settings_;  // by path
  std::vector<const ListedSetting*> rows_;
  std::vector<ItemSettingObject*> objects_;  // entry k's
  std::string highlighted_;
};

}  // namespace temset
