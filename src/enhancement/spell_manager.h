#pragma once

#include <functional>
#include <string>
#include <vector>

#include "enhancement/item_info_base.h"
#include "enhancement/spell_widgets.h"
#include "model/item.h"
#include "rules/scroll_families.h"
#include "storage/item_setting_ui_base.h"

namespace temset {

// The scroll panel: a scroll family, the scroll of the family (and the Yggdrasil amount, or the chaos
// scroll's changes), a preview of what it adds and the upgrade slots left. A family the item cannot take
// is refused with a pop-up; an applied scroll goes through the detail panel's one apply path.
class SpellManager {
 public:
  // Fills the family chooser and the chaos choosers and binds the three choosers to their handlers.
  SpellManager(ItemInfoBase& itemInfo, PopUpSink& popUps, SpellWidgets& widgets);
  ~SpellManager();
  SpellManager(const SpellManager&) = delete;
  SpellManager& operator=(const SpellManager&) = delete;

  ItemInfoBase& itemInfo;
  PopUpSink& popUps;
  SpellWidgets& widgets;

  // Checks the family against the item and offers its scrolls, or refuses it.
  void OnDropdown1Changed(Dropdown& dropdown);
  // Rewrites the preview for the family and scroll chosen; the argument only names the sender.
  void OnDropdown2Changed(Dropdown& dropdown);
  void OnDropdown3Changed(Dropdown& dropdown);
  void UpdateUpgradeCountText();
  // Whether the current item has used exactly three upgrades.
  bool CheckSpellBonus();
  // The fourth-scroll bonus lines from preview line `idx` on.
  void SetTextSpell4th(int idx);
  // Adds the fourth-scroll bonus to `item`'s scroll layer when it has used exactly three upgrades.
  static void GetSpellBonus(Item& item);
  // The apply button.
  void SpellApply();
  // The scroll the apply button would use with the choosers as they stand, on the current item; empty when
  // it would change nothing. The button applies exactly this.
  std::function<void(Item&)> ApplyEdit();

 private:
  ScrollFamily Family() const;
  // The preview lines of the family and scroll chosen, then the combat-power line.
  void WritePreview();
  void ShowPower();
  void ClearTexts();
  void WriteLines(const std::vector<std::string>& lines, std::size_t from = 0);
  void OfferOptions(std::vector<std::string> options, bool shown);
  void ShowChaosContainers(const Item& item);
  // The change of the scroll chosen now, made on `item`; empty when applying it does nothing at all.
  std::function<void(Item&)> ChosenEdit(const Item& item);
};

}  // namespace temset
