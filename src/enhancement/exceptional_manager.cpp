/*
 * Finds the current item's row by its name and turns it into what the panel shows and into edits
 * that set or clear the item's exceptional lines. ApplyEdit and ResetEdit split on whether
 * exceptionalOption is empty, so at most one of them yields an edit at a time. UIReset previews
 * that edit in the power line, while the two button methods pass it to ApplyToCurItem and redraw
 * once it succeeds. The item is fetched afresh in each call and no copy of it is kept.
 */
#include "enhancement/exceptional_manager.h"

#include <vector>

#include "catalogue/item_pictures.h"
#include "enhancement/power_line.h"
#include "evaluation/item_setting_logic.h"
#include "model/potential.h"
#include "rules/exceptional_parts.h"

namespace temset {
namespace {

constexpr int kPartPictureSize = 200;

// The part's picture, else the unknown-item picture; a square with no source when neither is shipped.
SpriteInfo PartSprite(const Resources& resources, int part) {
  if (auto own = resources.FindSprite(ExceptionalPartSpritePath(part))) return *own;
  if (auto unknown = resources.FindSprite(kUnknownItemSpritePath)) return *unknown;
  return SpriteInfo{{}, 1, 1};
}

}  // namespace

std::string ExceptionalImpossibleText() {
  std::string text = "익셉셔널 강화는 ";
  for (std::size_t k = 0; k < kExceptionalRows.size(); ++k) {
    if (k > 0) text += ", ";
    text += kExceptionalRows[k].itemName;
  }
  return text + "에만 할 수 있습니다.";
}

ExceptionalManager::ExceptionalManager(ItemInfoBase& _itemInfo, const Resources& _resources,
                                       ExceptionalWidgets& _widgets)
    : itemInfo(_itemInfo), resources(_resources), widgets(_widgets) {}

void ExceptionalManager::UIReset() {
  const Item* item = itemInfo.GetCurItem();
  const ExceptionalRow* row = item != nullptr ? FindExceptionalRow(item->name) : nullptr;
  // With no item both this panel and the notice stay hidden; with an item exactly one of them
  // shows.
  widgets.exceptionalPanel.SetActive(row != nullptr);
  widgets.explanation1.SetActive(item != nullptr && row == nullptr);
  std::function<void(Item&)> step = ApplyEdit();
  // An item that holds lines but has no row still gets the removal previewed, since ResetEdit does
  // not look at the name. When neither edit exists, an empty function is passed on.
  ShowPowerLine(widgets.powerText, itemInfo, step ? step : ResetEdit());
  if (row == nullptr) return;
  const SpriteInfo sprite = PartSprite(resources, row->part);
  widgets.exceptionalPartsImage.SetSprite(sprite.source);
  ItemSettingLogic::ResizeImage(widgets.exceptionalPartsImage, sprite, kPartPictureSize);
  widgets.exceptionalPartsText.SetText(std::string(row->partName));
  widgets.explanation2.SetText(item->exceptionalOption.empty() ? ExceptionalLinesText(*row)
                                                               : std::string(kExceptionalDoneText));
}

std::function<void(Item&)> ExceptionalManager::ApplyEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || !item->exceptionalOption.empty()) return {};
  const ExceptionalRow* row = FindExceptionalRow(item->name);
  if (row == nullptr) return {};
  std::vector<Potential> lines;
  for (const std::string_view text : row->lines) lines.emplace_back(text);
  // The lines are moved into the closure, so the edit stays valid without the row or the item it
  // was built from. It replaces the whole list rather than appending.
  return [lines = std::move(lines)](Item& i) { i.exceptionalOption = lines; };
}

std::function<void(Item&)> ExceptionalManager::ResetEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || item->exceptionalOption.empty()) return {};
  return [](Item& i) { i.exceptionalOption.clear(); };
}

void ExceptionalManager::ApplyExceptional() {
  const std::function<void(Item&)> edit = ApplyEdit();
  // An empty edit returns before ApplyToCurItem is called, so no message is asked for. If applying
  // fails, the panel is left as drawn.
  if (!edit || !itemInfo.ApplyToCurItem(edit, kExceptionalAppliedMessage)) return;
  UIReset();
}

void ExceptionalManager::ResetExceptional() {
  const std::function<void(Item&)> edit = ResetEdit();
  if (!edit || !itemInfo.ApplyToCurItem(edit, kExceptionalResetMessage)) return;
  UIReset();
}

}  // namespace temset
