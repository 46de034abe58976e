/*
 * Builds the rows of the item browser from the catalogue, along with its search test and texts.
 * Rows are made in catalogue order, given a power change when a slot of the browsed kind is open,
 * and sorted last. Changes are matched by position, so that step has to come before the sort;
 * afterwards the stored index still leads back to the catalogue item.
 */
#include "evaluation/item_browser.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "catalogue/item_dictionary.h"
#include "evaluation/power_gain.h"
#include "evaluation/slot_places.h"
#include "evaluation/slots.h"
#include "model/my_extension.h"

namespace temset {
namespace {

bool ByLevelThenName(const BrowserRow& a, const BrowserRow& b) {
  if (a.item->reqLev != b.item->reqLev) return a.item->reqLev < b.item->reqLev;
  // UTF-8 bytes order Hangul syllables as the alphabet does (가 < 나 < … < 힣).
  return a.item->name < b.item->name;
}

// The characters a search compares: no spaces, Latin letters in lower case.
std::string Folded(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (const char c : text) {
    if (c == ' ') continue;
    // Bytes of a UTF-8 Hangul syllable all lie above ASCII, so they pass through unchanged.
    folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return folded;
}

}  // namespace

std::vector<BrowserRow> BrowserRows(const ItemSettingLogic& itemSettingLogic, ItemType kind, int cell,
                                    BrowserOrder order) {
  std::vector<BrowserRow> rows;
  // Only kinds with a list of their own are browsed: the list of a secondary-weapon kind is SubWeapon's.
  const int list = static_cast<int>(kind);
  const auto& lists = itemSettingLogic.itemDictionary.itemListList;
  if (list < 0 || static_cast<std::size_t>(list) >= lists.size()) return rows;
  const std::vector<Item>& items = *lists[static_cast<std::size_t>(list)];
  rows.reserve(items.size());
  // Each row points into the catalogue list, so the rows are valid only as long as that list is
  // left unchanged.
  for (std::size_t i = 0; i < items.size(); ++i) rows.push_back({i, &items[i], std::nullopt});

  if (cell >= 0 && TypeFromIndex(cell) == kind) {
    // A setting that shows no figure yet (no weapon) counts as 0: the first weapon brings its whole figure.
    const bool fromNothing =
        !FigureOf(itemSettingLogic.GetItemSettingData(), itemSettingLogic.setOptionPrefabs).factors.power;
    std::vector<std::optional<std::int64_t>> changes(items.size());
    // Items that the ranking leaves out keep an empty change, which differs from a change of 0.
    for (const RankedItem& ranked : RankSlot(itemSettingLogic, cell, kind))
      if (ranked.index < changes.size()) changes[ranked.index] = fromNothing ? ranked.powerAfter : ranked.change;
    for (BrowserRow& row : rows) row.change = changes[row.index];
  }

  if (order == BrowserOrder::PowerChange) {
    std::stable_sort(rows.begin(), rows.end(), [](const BrowserRow& a, const BrowserRow& b) {
      // Rows without a change go last, even behind losses: 50, empty and -10 sort as 50, -10,
      // empty.
      if (a.change.has_value() != b.change.has_value()) return a.change.has_value();
      if (a.change && *a.change != *b.change) return *a.change > *b.change;
      return ByLevelThenName(a, b);
    });
  } else {
    std::stable_sort(rows.begin(), rows.end(), ByLevelThenName);
  }
  return rows;
}

bool NameMatches(std::string_view name, std::string_view query) {
  const std::string q = Folded(query);
  // Spaces vanish on both sides, so "ksw" finds "Dark Sword", and a query of spaces alone keeps
  // every name.
  return q.empty() || Folded(name).find(q) != std::string::npos;
}

std::string BrowserTitle(ItemType kind, int cell) {
  const std::string kindName(MyExtension::ToFriendlyString(kind));
  if (cell < 0) return kindName + " 목록";
  std::string title = kindName + " 칸에 넣을 아이템";
  // A negative place means the slot has no position to name, so the title stays as it is.
  if (const int place = SlotPlace(cell); place >= 0)
    title += " · " + std::string(kSlotPlaces[static_cast<std::size_t>(place)]);
  return title;
}

std::string PowerChangeText(const std::optional<std::int64_t>& change) {
  return change ? "전투력 " + SignedPower(*change) : std::string();
}

std::string SetLineText(const Item& item) {
  std::string line = item.setName == SetName::NULL_ ? std::string()
                                                    : std::string(MyExtension::ToFriendlyString(item.setName));
  // The separator is written only after a set name, so a lucky item without a set does not start
  // with a dot.
  if (item.isLucky) line += line.empty() ? "럭키 아이템" : " · 럭키 아이템";
  return line;
}

}  // namespace temset
