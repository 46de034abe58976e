/*
 * Turns the choosers of the scroll panel into a preview, a combat-power line and an edit on the
 * item. Choosing a family rebuilds the second and third choosers for the current item and then
 * runs the second chooser's handler, which rewrites preview and power line. The edit is a function
 * built from the chooser values; the power line and the apply button both get it from ApplyEdit,
 * so they cannot disagree. The choice is not stored here: family and option are read back from the
 * widgets when needed, so the choosers must be filled before the preview is written.
 */
#include "enhancement/spell_manager.h"

#include <span>

#include "enhancement/power_line.h"
#include "model/enum_names.h"
#include "model/stat_bound.h"
#include "rules/growth_share.h"
#include "rules/scroll_grades.h"

namespace temset {
namespace {

constexpr std::string_view kNoGainSuffix = "(방어력 작)";

// Grade1 to Grade4 have to stay next to each other in ScrollFamily; a family placed between them
// would be taken for a graded one.
bool IsGraded(ScrollFamily f) { return f >= ScrollFamily::Grade1 && f <= ScrollFamily::Grade4; }

// These options depend on the family alone, not on the item. An empty span means the family has no
// such list, and OnDropdown1Changed then goes on to its next case.
std::span<const ScrollOption> FixedOptions(ScrollFamily f) {
  switch (f) {
    case ScrollFamily::AccessoryAttack: return kAccessoryAttackOptions;
    case ScrollFamily::ArmourAttack: return kArmourAttackOptions;
    case ScrollFamily::Earring: return kEarringOptions;
    case ScrollFamily::WeaponAttack: return kWeaponAttackOptions;
    default: return {};
  }
}

// Null stands for an index outside the list, so callers test the pointer and not the range: with 3
// entries, 0 to 2 give an entry, while -1 and 3 give null.
template <class T>
const T* At(std::span<const T> list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The family goes into the lookup as its enum number, so renumbering ScrollFamily changes the row
// found. The result can be null; both callers test for it.
const GradedRow* RowFor(ScrollFamily f, const Item& item) {
  return GradedRowOf(static_cast<int>(f), ScrollClassOf(item.type), item.reqLev);
}

// The option must lie below the row's count, the same limit to which OnDropdown1Changed cuts the
// labels, so each label offered has a gain here.
const ScrollGain* GradedGain(ScrollFamily f, const Item& item, int option) {
  const GradedRow* row = RowFor(f, item);
  if (row == nullptr || option < 0 || static_cast<std::size_t>(option) >= row->count) return nullptr;
  return &row->gains[static_cast<std::size_t>(option)];
}

// Weapon rows name their stat as the option's member name (MaxHP, not 최대 HP), after the attack line.
std::vector<std::string> WeaponLines(const ScrollGain& gain) {
  std::vector<std::string> lines = GainLines({.ATK = gain.ATK, .MAG = gain.MAG}, LineOrder::AttackFirst);
  for (const ScrollStatRow& s : kScrollStats) {
    // Attack and magic attack are already in the list from the GainLines call; without this skip
    // they would appear twice.
    if (s.stat == ScrollStat::ATK || s.stat == ScrollStat::MAG || gain.*s.gain == 0) continue;
    lines.push_back(GainLine(MemberName(kPotentialOptionMembers, s.option).value_or(s.label), gain.*s.gain));
  }
  return lines;
}

// Gloves and hearts: attack for option 0, magic attack for option 1, even when the scroll adds nothing.
std::string AttackLine(const ScrollGain& gain, int option) {
  const ScrollStatRow& s = RowOf(option == 0 ? ScrollStat::ATK : ScrollStat::MAG);
  std::string line = GainLine(s.label, gain.*s.gain);
  if (gain.*s.gain == 0) line += kNoGainSuffix;
  return line;
}

// Has no lower limit of its own. ChosenEdit guards it by giving no slot-using edit for an item
// with fewer than 1 slot left.
void UseSlot(Item& item) { --item.remainingUpgrade; }

// The chaos scroll on the stats the item has: each changes by its chooser, and basic + scroll never
// falls below 0.
void ApplyChaos(Item& item, const std::array<int, kChaosStats>& options) {
  for (std::size_t k = 0; k < kChaosStats; ++k) {
    const ScrollStatRow& s = kScrollStats[k];
    // A stat the item lacks is skipped whatever its chooser holds, because the values of hidden
    // choosers are passed in too.
    if ((item.*s.three)() <= 0) continue;
    item.*s.spell = BoundedSum(item.*s.spell, ChaosChange(s.stat, options[k]));
    // Basic 3 with scroll 0 and a change of -5 would sum to -2; the scroll part is then set to -3,
    // so the two cancel out at 0.
    if ((item.*s.two)() < 0) item.*s.spell = -(item.*s.basic);
  }
  UseSlot(item);
}

}  // namespace

SpellManager::SpellManager(ItemInfoBase& _itemInfo, PopUpSink& _popUps, SpellWidgets& _widgets)
    : itemInfo(_itemInfo), popUps(_popUps), widgets(_widgets) {
  // A label's position is the number of its family, as Family() casts the chooser's value straight
  // to ScrollFamily; labels and enum must keep the same order.
  widgets.spellDropdown1.ClearOptions();
  widgets.spellDropdown1.AddOptions({kScrollFamilyLabels.begin(), kScrollFamilyLabels.end()});
  const std::vector<std::string> chaos = ChaosOptionLabels();
  for (Dropdown& d : widgets.chaosSpellDropdowns) {
    d.ClearOptions();
    d.AddOptions(chaos);
  }
  widgets.spellDropdown1.onValueChanged = [this](Dropdown& d) { OnDropdown1Changed(d); };
  widgets.spellDropdown2.onValueChanged = [this](Dropdown& d) { OnDropdown2Changed(d); };
  widgets.spellDropdown3.onValueChanged = [this](Dropdown& d) { OnDropdown3Changed(d); };
  // Chaos changes have no preview lines, so a new choice here refreshes the power line alone.
  for (Dropdown& d : widgets.chaosSpellDropdowns) d.onValueChanged = [this](Dropdown&) { ShowPower(); };
}

// The handlers hold this object's address while the widgets belong to the screen; left bound, a
// later choice would call into a destroyed manager.
SpellManager::~SpellManager() {
  widgets.spellDropdown1.onValueChanged = nullptr;
  widgets.spellDropdown2.onValueChanged = nullptr;
  widgets.spellDropdown3.onValueChanged = nullptr;
  for (Dropdown& d : widgets.chaosSpellDropdowns) d.onValueChanged = nullptr;
}

void SpellManager::ShowPower() { ShowPowerLine(widgets.powerText, itemInfo, ApplyEdit()); }

std::function<void(Item&)> SpellManager::ApplyEdit() {
  const Item* item = itemInfo.GetCurItem();
  return item != nullptr ? ChosenEdit(*item) : std::function<void(Item&)>();
}

ScrollFamily SpellManager::Family() const {
  const int v = widgets.spellDropdown1.value();
  return v >= 0 && v < kScrollFamilyCount ? static_cast<ScrollFamily>(v) : ScrollFamily::None;
}

void SpellManager::ClearTexts() {
  for (Label& text : widgets.spellInfoTexts) text.SetText({});
}

// Lines past the last label are dropped: with 8 labels and `from` 3, the first five lines fit.
// Labels not written keep their text, so callers run ClearTexts first.
void SpellManager::WriteLines(const std::vector<std::string>& lines, std::size_t from) {
  for (std::size_t k = 0; k < lines.size() && from + k < widgets.spellInfoTexts.size(); ++k)
    widgets.spellInfoTexts[from + k].SetText(lines[k]);
}

// Fills the chooser even when it stays hidden, because preview and edit read their option from it
// either way. Old options are not removed here; OnDropdown1Changed has done that before.
void SpellManager::OfferOptions(std::vector<std::string> options, bool shown) {
  widgets.spellDropdown2.AddOptions(options);
  widgets.spellDropdown2Parent.SetActive(shown);
}

// Container k, chooser k and row k of kScrollStats belong to the same stat.
void SpellManager::ShowChaosContainers(const Item& item) {
  widgets.chaosSpellPanel.SetActive(true);
  for (std::size_t k = 0; k < kChaosStats; ++k)
    widgets.chaosSpellDropdownParents[k].SetActive((item.*kScrollStats[k].three)() > 0);
}

// Hides and empties everything first, so that each case below has to turn on just what its family
// needs and an early return leaves no chooser of the former family behind.
void SpellManager::OnDropdown1Changed(Dropdown& dropdown) {
  SpellWidgets& w = widgets;
  w.chaosSpellPanel.SetActive(false);
  w.spellDropdown2.ClearOptions();
  w.spellDropdown3.ClearOptions();
  w.spellDropdown2Parent.SetActive(false);
  w.spellDropdown3Parent.SetActive(false);

  const Item* found = itemInfo.GetCurItem();
  const int v = dropdown.value();
  if (v == 0 || found == nullptr) {
    ClearTexts();
    OnDropdown2Changed(w.spellDropdown2);
    return;
  }
  const Item& item = *found;
  // An item without upgrade slots takes no scroll; its slot label already says so. A stored count below 0
  // counts as none, as the label reads it.
  if (item.totalUpgrade < 1) {
    dropdown.SetValue(0);
    return;
  }

  const ScrollFamily f = v < kScrollFamilyCount ? static_cast<ScrollFamily>(v) : ScrollFamily::None;
  // The refusal is the pop-up's text, and empty means the item may take the family. After a
  // refusal the family is set back to none before the preview is rewritten, since the preview
  // reads the family from the chooser.
  if (const std::string_view refusal = ScrollRefusal(f, item); !refusal.empty()) {
    popUps.GeneratePopUp(refusal);
    dropdown.SetValue(0);
    OnDropdown2Changed(w.spellDropdown2);
    return;
  }

  if (IsGraded(f)) {
    const ScrollClass c = ScrollClassOf(item.type);
    const GradedRow* row = RowFor(f, item);
    const auto labels = GradedOptionLabels(c);
    // The class may have more labels than this item's row has gains. A row with count 3 offers the
    // first three, whose positions 0 to 2 are the indexes GradedGain accepts.
    if (row != nullptr) OfferOptions({labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(row->count)}, true);
  } else if (f == ScrollFamily::Chaos) {
    ShowChaosContainers(item);
  } else if (const auto options = FixedOptions(f); !options.empty()) {
    std::vector<std::string> labels;
    for (const ScrollOption& o : options) labels.emplace_back(o.label);
    // The earring scroll has one scroll only; there is nothing to choose.
    OfferOptions(std::move(labels), f != ScrollFamily::Earring);
  } else if (f == ScrollFamily::Yggdrasil) {
    std::vector<std::string> stats;
    for (ScrollStat s : kYggdrasilStats) stats.emplace_back(RowOf(s).label);
    OfferOptions(std::move(stats), true);
    // The amounts must be in place before the handler call at the end, because the Yggdrasil gain
    // is looked up from stat and amount together.
    w.spellDropdown3.AddOptions(YggdrasilAmountLabels());
    w.spellDropdown3Parent.SetActive(true);
  } else if (f == ScrollFamily::Lucky && TakesLuckyScroll(item)) {
    std::vector<std::string> sets;
    for (const LuckySet& s : kLuckySets) sets.emplace_back(s.label);
    OfferOptions(std::move(sets), true);
  }
  OnDropdown2Changed(w.spellDropdown2);
}

void SpellManager::OnDropdown2Changed(Dropdown&) {
  WritePreview();
  ShowPower();
}

// Shows what the scroll chosen would add without asking for a free slot; whether it can be applied
// is decided in ChosenEdit. No family and the chaos scroll leave the labels empty.
void SpellManager::WritePreview() {
  ClearTexts();
  const Item* found = itemInfo.GetCurItem();
  if (found == nullptr) return;
  const Item& item = *found;
  const ScrollFamily f = Family();
  const int o = widgets.spellDropdown2.value();

  if (IsGraded(f)) {
    const ScrollGain* gain = GradedGain(f, item, o);
    if (gain == nullptr) return;
    std::vector<std::string> lines;
    switch (ScrollClassOf(item.type)) {
      case ScrollClass::Weapon: lines = WeaponLines(*gain); break;
      case ScrollClass::Gloves:
      case ScrollClass::Heart: lines = {AttackLine(*gain, o)}; break;
      case ScrollClass::Accessory: lines = GainLines(*gain, LineOrder::StatsFirst); break;
      case ScrollClass::Armour:
        lines = GainLines(*gain, LineOrder::StatsFirst);
        WriteLines(lines);
        // The bonus lines start right after the scroll's own: three lines fill labels 0 to 2, so
        // the bonus begins at label 3.
        SetTextSpell4th(static_cast<int>(lines.size()));
        return;
    }
    WriteLines(lines);
    return;
  }
  switch (f) {
    case ScrollFamily::AccessoryAttack:
    case ScrollFamily::ArmourAttack:
    case ScrollFamily::Earring:
    case ScrollFamily::WeaponAttack:
      if (const ScrollOption* option = At(FixedOptions(f), o)) WriteLines(GainLines(option->gain, LineOrder::AttackFirst));
      return;
    case ScrollFamily::Yggdrasil:
      if (const auto gain = YggdrasilGain(o, widgets.spellDropdown3.value()))
        WriteLines(GainLines(*gain, LineOrder::StatsFirst));
      return;
    case ScrollFamily::Reset: WriteLines({std::string(kResetText)}); return;
    // Makes the same two checks as ChosenEdit, so a reason shown here goes with an empty edit
    // there. They have to be changed together.
    case ScrollFamily::Exclusive: {
      const ExclusiveScroll* scroll = ExclusiveScrollOf(item);
      if (scroll == nullptr)
        WriteLines({std::string(kNoExclusiveText)});
      else if (scroll->slotRule == ExclusiveSlots::ExactlyThreeLeft && item.remainingUpgrade != 3)
        WriteLines({std::string(kExclusiveThreeOnlyText)});
      else
        WriteLines(GainLines(scroll->gain, LineOrder::StatsFirst));
      return;
    }
    case ScrollFamily::Lucky: {
      // Entry 0 of kLuckySets is offered in the chooser but does not count as a set; a choice
      // starts at 1, here and in ChosenEdit.
      const LuckySet* set = o > 0 ? At(std::span<const LuckySet>(kLuckySets), o) : nullptr;
      WriteLines({std::string(set != nullptr ? set->text : kLuckyOnlyText)});
      return;
    }
    default: return;
  }
}

// The amount matters to the Yggdrasil scroll alone. Without this return, a change of the third
// chooser would wipe another family's preview.
void SpellManager::OnDropdown3Changed(Dropdown&) {
  if (Family() != ScrollFamily::Yggdrasil) return;
  ClearTexts();
  if (const auto gain = YggdrasilGain(widgets.spellDropdown2.value(), widgets.spellDropdown3.value()))
    WriteLines(GainLines(*gain, LineOrder::StatsFirst));
  ShowPower();
}

void SpellManager::UpdateUpgradeCountText() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || item->totalUpgrade < 1) {
    widgets.upgradeCountText.SetText(std::string(kNoSlotsText));
    return;
  }
  widgets.upgradeCountText.SetText(std::string(kSlotsLeftText) + std::to_string(item->remainingUpgrade));
}

bool SpellManager::CheckSpellBonus() {
  const Item* item = itemInfo.GetCurItem();
  // The qualifier is needed to reach the free function; inside the class the bare name finds this
  // member, which takes no argument.
  return item != nullptr && temset::CheckSpellBonus(*item);
}

void SpellManager::SetTextSpell4th(int idx) {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || idx < 0 || !temset::CheckSpellBonus(*item)) return;
  WriteLines(GainLines(SpellBonusGain(*item), LineOrder::AttackFirst), static_cast<std::size_t>(idx));
}

void SpellManager::GetSpellBonus(Item& item) { AddScrollGain(item, SpellBonusGain(item)); }

// Reads the choosers now and returns an edit that holds copies of what it needs, so a later change
// of the choosers does not alter it. Reset and lucky scrolls are handled before the slot check
// because they work on an item with no slots left.
std::function<void(Item&)> SpellManager::ChosenEdit(const Item& item) {
  const ScrollFamily f = Family();
  const int o = widgets.spellDropdown2.value();
  if (f == ScrollFamily::Reset) return ResetScrollLayer;
  if (f == ScrollFamily::Lucky) {
    const LuckySet* set = o > 0 && TakesLuckyScroll(item) ? At(std::span<const LuckySet>(kLuckySets), o) : nullptr;
    if (set == nullptr) return {};
    return [set = set->set](Item& i) { i.setName = set; };
  }
  // Each edit built below takes one slot.
  if (item.remainingUpgrade < 1) return {};

  const auto adding = [](ScrollGain gain) {
    return [gain](Item& i) {
      AddScrollGain(i, gain);
      UseSlot(i);
    };
  };
  if (IsGraded(f)) {
    const ScrollGain* gain = GradedGain(f, item, o);
    if (gain == nullptr) return {};
    if (ScrollClassOf(item.type) != ScrollClass::Armour) return adding(*gain);
    // The bonus belongs to the fourth scroll: with three upgrades used the check passes, and
    // UseSlot then makes it four. Taking the slot first would give the bonus to the third scroll
    // instead.
    return [gain = *gain](Item& i) {
      // Counted before this scroll uses its slot.
      GetSpellBonus(i);
      AddScrollGain(i, gain);
      UseSlot(i);
    };
  }
  switch (f) {
    // No scroll chosen: nothing to save, and saying it was applied would be untrue.
    case ScrollFamily::None: return {};
    case ScrollFamily::Chaos: {
      std::array<int, kChaosStats> options{};
      for (std::size_t k = 0; k < kChaosStats; ++k) options[k] = widgets.chaosSpellDropdowns[k].value();
      return [options](Item& i) { ApplyChaos(i, options); };
    }
    case ScrollFamily::AccessoryAttack:
    case ScrollFamily::ArmourAttack:
    case ScrollFamily::Earring:
    case ScrollFamily::WeaponAttack:
      if (const ScrollOption* option = At(FixedOptions(f), o)) return adding(option->gain);
      return {};
    case ScrollFamily::Yggdrasil: {
      // The edit sets isYggdrasil, so a second Yggdrasil scroll on the same item ends here.
      if (item.isYggdrasil || item.isBasicGrowth) return {};
      const auto gain = YggdrasilGain(o, widgets.spellDropdown3.value());
      if (!gain) return {};
      return [gain = *gain](Item& i) {
        AddScrollGain(i, gain);
        i.isYggdrasil = true;
        UseSlot(i);
      };
    }
    case ScrollFamily::Exclusive: {
      const ExclusiveScroll* scroll = ExclusiveScrollOf(item);
      if (scroll == nullptr) return {};
      if (scroll->slotRule == ExclusiveSlots::ExactlyThreeLeft && item.remainingUpgrade != 3) return {};
      return adding(scroll->gain);
    }
    default: return {};
  }
}

void SpellManager::SpellApply() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr) return;
  const ScrollFamily f = Family();
  // Has to be worked out before applying: the edit sets isYggdrasil, after which this test would
  // be false.
  const bool yggdrasil = f == ScrollFamily::Yggdrasil && !item->isYggdrasil && !item->isBasicGrowth;
  const std::function<void(Item&)> edit = ApplyEdit();
  // With no edit, or when the item was not changed, choosers and preview stay as they are.
  if (!edit || !itemInfo.ApplyToCurItem(edit, kSpellAppliedMessage)) return;
  // The scroll is used once per item: the family goes back to none, which clears the panel.
  if (yggdrasil) widgets.spellDropdown1.SetValue(0);
  OnDropdown2Changed(widgets.spellDropdown2);
  // A chaos scroll can bring a stat down to 0, so the containers are chosen again. The family is
  // read anew because the chooser may have been set back just above.
  if (Family() == ScrollFamily::Chaos) OnDropdown1Changed(widgets.spellDropdown1);
  UpdateUpgradeCountText();
}

}  // namespace temset
