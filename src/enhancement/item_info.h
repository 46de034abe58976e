#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "enhancement/item_info_base.h"
#include "enhancement/item_info_widgets.h"
#include "evaluation/item_setting_logic.h"
#include "evaluation/setting_changes.h"
#include "model/enums.h"
#include "model/item.h"
#include "platform/panel_stack.h"
#include "storage/is_file_manager.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

class AdditionalManager;
class SpellManager;
class CubeManager;
class ExceptionalManager;
class GrowthManager;
class SoulManager;
class StarForceManager;
struct DiscardQuestion;

// The item detail panel: shows one item of the catalogue, the inventory or the equipment slots, moves it
// between them, and switches between the enhancement panels. It remembers where its item comes from and
// looks it up afresh every time.
class ItemInfo : public ItemInfoBase {
 public:
  // Writes the fixed captions, the star-mark pictures and the selector's options into `widgets`, and binds
  // the selector to OnItemEnchantValueChanged.
  ItemInfo(ItemSettingLogic& itemSettingLogic, ISFileManager& fileManager, ItemSettingUIBase& uiManager,
           PanelStack& panelStack, PopUpSink& popUps, ItemInfoWidgets& widgets);
  ~ItemInfo() override;
  ItemInfo(const ItemInfo&) = delete;
  ItemInfo& operator=(const ItemInfo&) = delete;

  ItemSettingLogic& itemSettingLogic;
  ISFileManager& fileManager;
  ItemSettingUIBase& uiManager;
  PanelStack& panelStack;
  PopUpSink& popUps;
  ItemInfoWidgets& widgets;
  // Made by the screen after this panel, since it needs the panel; may stay null.
  AdditionalManager* additionalManager = nullptr;
  StarForceManager* starForceManager = nullptr;
  SpellManager* spellManager = nullptr;
  CubeManager* cubeManager = nullptr;
  ExceptionalManager* exceptionalManager = nullptr;
  SoulManager* soulManager = nullptr;
  GrowthManager* growthManager = nullptr;
  // Asked before an enhanced item is discarded; without it every discard goes at once.
  DiscardQuestion* discardQuestion = nullptr;

  // Remembers the source and fills the whole panel; `_reset` also closes the enhancement panels and
  // scrolls to the top.
  void Init(ItemType _itemType, int _curIndex, bool _isMine, bool _isInventory, int _cell, bool _reset);
  void InfoUpdate();
  // The item shown; nullptr when the remembered index is outside its source.
  Item* GetCurItem() override;
  void RedrawSameItem() override;
  bool ApplyToCurItem(const std::function<void(Item&)>& edit, std::string_view confirmation) override;
  std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>& edit) override;
  // Whether the item shown is a ring, pendant, belt, face or eye accessory or an earring.
  bool CheckAccessory();
  void UpdateStarForceStats(Item& curItem);

  void EquipItem();
  void EndressItem();
  void GetItem();
  // An enhanced item is discarded only once the question is answered with ConfirmDiscard.
  void Discard();
  void ConfirmDiscard();
  void CancelDiscard();
  // `_slot` is the entry's number: 1 to 4 for rings, 1 and 2 for pendants.
  void SelectRingSlot(int _slot);
  void SelectPendantSlot(int _slot);
  void TurnOffSelectRing();
  void TurnOffSelectPendant();

  void OnItemEnchantValueChanged(Dropdown& dropdown);

 private:
  // The rows (item_info_rows.cpp).
  void ChangeText(int stats1, int stats2, int stats3, int stats4, bool isPercent, InfoRow i);
  std::string ConvertStatsToString(int number, stats _stats, const std::string& p) const;
  std::string ConvertGardeToColorString(OptionGrade optionGrade) const;
  static std::string ConvertToColorString(const std::string& potential, const std::string& colorStr);
  void ShowStatRows(const Item& item);
  void ShowPotential(OptionGrade grade, const std::array<std::optional<Potential>, 3>& lines,
                     const PotentialRows& rows);
  void ShowExtras(const Item& item);

  // The panel's parts (item_info.cpp).
  // The picture "Image/Item/<folder>/<name>", else the unknown-item picture.
  SpriteInfo FolderSprite(std::string_view folder, const std::string& name) const;
  void ShowItem(const Item& item);
  void ShowNoItem();
  void ShowButtons();

  // The moves (item_info_moves.cpp).
  bool ClassGroupAllows(const Item& item);
  Item* CurInventoryItem();
  void OpenChoicePanel(const std::shared_ptr<Panel>& panel, std::span<Image> entries, int slotBase,
                       std::string_view folder);
  void TurnOffChoicePanel(const Panel& panel);
  // The item of this panel's source inside `data`; nullptr for a catalogue item or an index outside it.
  Item* ItemIn(ItemSettingData& data) const;
  bool PlaceFromInventory(ItemSettingData& data, int slot) const;
  SettingChanges Changes();
  void DiscardNow();
  void CloseAndRedraw();

  ItemType curItemType = ItemType::NULL_;
  int curIndex = 0;
  bool isMine = false;
  bool isInventory = false;
  int cell = -1;

  std::string impossibleColor, noneColor, rareColor, epicColor, uniqueColor, legendaryColor;
};

}  // namespace temset
