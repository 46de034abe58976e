/*
 * Keeps the listed settings in a map by path; Redraw filters and sorts pointers into that map and
 * writes row k into container child k. Put, Remove and Clear leave the entries on screen alone
 * until the next Redraw. The pointers hold because map nodes do not move: replacing a setting
 * under its path keeps its row good, while removing one must drop its pointer first. Row numbers
 * come from the last Redraw, so Focus and RowOf are asked after it.
 */
#include "storage/setting_list.h"

#include <algorithm>
#include <memory>

#include "storage/item_setting_object.h"
#include "storage/name_collation.h"

namespace temset {

SettingList::SettingList(Container& contentTr, ISFileManager& fileManager)
    : contentTr_(contentTr), fileManager_(fileManager) {
  // Another order or filter shows its rows from the first.
  filterField.onValueChanged = [this](InputField&) {
    Redraw();
    Focus(0);
  };
  recentFirst.onValueChanged = [this](Toggle&) {
    Redraw();
    Focus(0);
  };
}

void SettingList::Focus(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  // Asking for row 0 twice would otherwise leave the text at "0" and show no change.
  focusRow.SetText("");
  focusRow.SetText(std::to_string(row));
}

SettingList::~SettingList() {
  Container::Batch batch(contentTr_);
  // Goes from the last child down and ends after as many as this list made: with 5 children and 3
  // objects, children 4, 3 and 2 go.
  for (std::size_t k = contentTr_.childCount(); k > 0 && !objects_.empty(); --k) {
    contentTr_.Destroy(&contentTr_.GetChild(k - 1));
    objects_.pop_back();
  }
}

void SettingList::Put(ListedSetting setting) {
  setting.sortKey = SettingNameKey(setting.name);
  // The key is its own copy, since the setting, path included, is moved into the value in the same
  // call.
  std::string path = setting.path;
  settings_.insert_or_assign(std::move(path), std::move(setting));
}

bool SettingList::Remove(const std::string& path) {
  if (highlighted_ == path) highlighted_.clear();
  const auto it = settings_.find(path);
  if (it == settings_.end()) return false;
  std::erase(rows_, &it->second);  // the rows stay valid until the next Redraw
  settings_.erase(it);
  return true;
}

void SettingList::Clear() {
  rows_.clear();
  settings_.clear();
  highlighted_.clear();
}

const ListedSetting* SettingList::Find(const std::string& path) const {
  const auto it = settings_.find(path);
  return it == settings_.end() ? nullptr : &it->second;
}

void SettingList::Highlight(const std::string& path) {
  highlighted_ = path;
  const ListedSetting* setting = Find(path);
  // The filter's own handler would bring row 0 into view; the redraw and the right row follow here
  // instead.
  if (setting != nullptr && !NameMatchesFilter(setting->name, filterField.text())) filterField.SetTextWithoutNotify("");
  Redraw();
  Focus(RowOf(path));
}

void SettingList::Redraw() {
  const bool offered = settings_.size() >= kFilterFrom;
  // With 5 settings the field is hidden, and a text left in it would hide rows with no way to
  // clear it.
  if (!offered && !filterField.text().empty()) filterField.SetTextWithoutNotify("");
  filterPanel.SetActive(offered);

  rows_.clear();
  for (const auto& [path, setting] : settings_)
    if (NameMatchesFilter(setting.name, filterField.text())) rows_.push_back(&setting);
  if (recentFirst.isOn())
    std::sort(rows_.begin(), rows_.end(), [](const ListedSetting* a, const ListedSetting* b) {
      if (a->changedAt != b->changedAt) return a->changedAt > b->changedAt;
      return a->sortKey < b->sortKey;
    });
  else
    std::sort(rows_.begin(), rows_.end(),
              [](const ListedSetting* a, const ListedSetting* b) { return a->sortKey < b->sortKey; });

  Container::Batch batch(contentTr_);
  while (objects_.size() > rows_.size()) {
    contentTr_.Destroy(&contentTr_.GetChild(objects_.size() - 1));
    objects_.pop_back();
  }
  while (objects_.size() < rows_.size()) {
    Entry& entry = contentTr_.Instantiate(kEntry);
    auto object = std::make_unique<ItemSettingObject>(entry, fileManager_);
    // The entry owns the object; this plain pointer lives in objects_ and the click handler, so an
    // entry and its pointer must go together.
    ItemSettingObject* ref = object.get();
    entry.behaviour = std::move(object);
    entry.onClick = [ref] { ref->ShowItemSetting(); };
    objects_.push_back(ref);
  }
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const ListedSetting& s = *rows_[k];
    objects_[k]->SetItemSettingData(s.path, s.name, s.charaacterClass);
    Entry& entry = contentTr_.GetChild(k);
    entry.labels[2]->SetText(s.power);
    // Entries are reused, so the clear colour has to be written too, or an old highlight would
    // stay on its row.
    entry.images[0]->SetColor(s.path == highlighted_ ? kHighlight : Color{0, 0, 0, 0});
  }
}

const ListedSetting* SettingList::AtRow(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
  return rows_[static_cast<std::size_t>(row)];
}

int SettingList::RowOf(const std::string& path) const {
  for (std::size_t k = 0; k < rows_.size(); ++k)
    if (rows_[k]->path == path) return static_cast<int>(k);
  return -1;
}

}  // namespace temset
