/*
 * Shows what the next star or amazing step adds to the current item, and makes that step. The two
 * views share one set of text lines and the counter `count`, so each refill clears both before
 * adding lines. A button builds an edit, empty when the step is not allowed, and hands it to
 * ApplyEdit, which writes it through the detail panel and redraws the view. The power line is
 * worked out from the up edit of the view shown. Star-force and amazing items keep their count in
 * the same field, starforce; isAmazing tells which of the two it is.
 */
#include "enhancement/star_force_manager.h"

#include <span>
#include <vector>

#include "enhancement/power_line.h"
#include "model/stat_bound.h"
#include "rules/star_force_rules.h"
#include "rules/star_force_stats.h"
#include "rules/star_force_step_tables.h"
#include "rules/star_force_tables.h"

namespace temset {
namespace {

// AmazingUpEdit states the same limit as `starforce > 14`; the two must change together.
constexpr int kAmazingMaximum = 15;
// The highest level still allowed: 150 passes and 151 is refused.
constexpr int kAmazingMaxLevel = 150;
// From this level on the stat bonus of the first five amazing steps offers +2.
constexpr int kStatBonusTwoLevel = 120;

constexpr std::string_view kStarForceMaximum = "스타포스 최대치 달성";
constexpr std::string_view kAmazingMaximumText = "놀장 최대치 달성";
constexpr std::string_view kAmazingImpossible = "놀장 불가능";
constexpr std::string_view kBonusNotIncluded = "(보너스 능력치 미포함)";
constexpr std::string_view kAttackBonusCaption = "공/마 보너스";
constexpr std::string_view kStatBonusCaption = "스텟 보너스";
constexpr std::string_view kMaxHPBonusCaption = "최대 Hp 보너스";
// The chooser's label spells this amount out as "+50" in FillBonusDropdowns, so a new value has to
// be entered there too.
constexpr int kMaxHPBonus = 50;

// Get3Stats, the field list in AmazingStatsUp and the flags read in SetStatTexts are indexed by
// the same k, so they all have to keep this order.
constexpr std::array<std::string_view, 4> kStatNames{"STR", "DEX", "INT", "LUK"};

// A count of 7 reads "7성 -> 8성".
std::string StepLabel(int s) { return std::to_string(s) + "성 -> " + std::to_string(s + 1) + "성"; }
std::string MaximumLabel(int s) { return std::to_string(s) + "성(최대치)"; }

// The kinds of the amazing bonus options.
bool TakesAttackBonus(ItemType t) { return t == ItemType::Weapon || t == ItemType::Blade || t == ItemType::Shield; }
bool TakesStatBonus(ItemType t) { return CheckAccessory(t) || t == ItemType::Shoulder; }
// Narrower than TakesAttackBonus: a shield can be given the chosen +1 but has no growth from its
// own attack.
bool TakesAttackGrowth(ItemType t) { return t == ItemType::Weapon || t == ItemType::Blade; }
// Covers the types the other two bonuses leave over, except hearts, which get no max HP bonus.
bool TakesMaxHPBonus(ItemType t) { return !TakesAttackBonus(t) && !TakesStatBonus(t) && t != ItemType::Heart; }

// (attack + its amazing part) / 50 + 1 for weapons and blades, else 0.
int AmazingGrowth(ItemType type, int three, int amazing) {
  // Whole-number division: attack 120 with 30 from amazing steps gives 150 / 50 + 1 = 4, and 149
  // would give 3. The sum is made in long long so that two large values cannot overflow an int.
  // Attack 0 still gives 1, which is dropped later because the item has no attack of its own.
  if (!TakesAttackGrowth(type)) return 0;
  return static_cast<int>((static_cast<long long>(three) + amazing) / 50 + 1);
}

std::array<int, 4> Get3Stats(const Item& item) {
  return {item.Get3STR(), item.Get3DEX(), item.Get3INT(), item.Get3LUK()};
}

// Clears the amazing stats but leaves starforce and isAmazing alone; the edits that call this set
// those themselves.
void AmazingStatsReset(Item& item) {
  item.amazingSTR = item.amazingDEX = item.amazingINT = item.amazingLUK = 0;
  item.amazingATK = item.amazingMAG = item.amazingMaxHP = 0;
}

// What an amazing step adds to the item's own attack, magic attack and stats only.
void AmazingAMUp(Item& item, int valueA, int valueM) {
  if (valueA == 0 && valueM == 0) return;
  if (item.Get3ATK() > 0) item.amazingATK = BoundedSum(item.amazingATK, valueA);
  if (item.Get3MAG() > 0) item.amazingMAG = BoundedSum(item.amazingMAG, valueM);
}

void AmazingStatsUp(Item& item, int value) {
  if (value == 0) return;
  const std::array<int, 4> own = Get3Stats(item);
  int* fields[] = {&item.amazingSTR, &item.amazingDEX, &item.amazingINT, &item.amazingLUK};
  for (std::size_t k = 0; k < own.size(); ++k)
    if (own[k] > 0) *fields[k] = BoundedSum(*fields[k], value);
}

// Unlike attack and stats, max HP is added even when the item has none of its own.
void AmazingMaxHPUp(Item& item, int maxHP) { item.amazingMaxHP = BoundedSum(item.amazingMaxHP, maxHP); }

}  // namespace

// Gives the first reason that applies, and an empty text when amazing steps are allowed. The view
// prints it and the amazing edits test it, so both follow one rule.
std::string_view AmazingRefusal(const Item& item) {
  if (item.reqClass == CharacterClass::Zero) return "제로 무기는 놀장 불가능";
  if (item.isSuperior) return "슈페리얼 장비는 놀장 불가능";
  if (item.reqLev > kAmazingMaxLevel) return "150레벨 초과하는 아이템은 놀장 불가능";
  return {};
}

StarForceManager::StarForceManager(ItemInfoBase& _itemInfo, StarForceWidgets& _widgets)
    : itemInfo(_itemInfo), widgets(_widgets) {
  widgets.dropdown.ClearOptions();
  // OnDropdownChanged relies on this order: 0 is the star-force view, 1 the amazing view.
  widgets.dropdown.AddOptions({std::string(kStarForceViewOption), std::string(kAmazingViewOption)});
  widgets.dropdown.onValueChanged = [this](Dropdown& d) { OnDropdownChanged(d); };
  // The bonus options are chosen in the amazing view only.
  for (Dropdown& bonus : widgets.amazingDropdowns)
    bonus.onValueChanged = [this](Dropdown&) { ShowPowerLine(widgets.powerText, itemInfo, AmazingUpEdit()); };
}

// The handlers capture this object, so they must not stay on widgets that outlive it.
StarForceManager::~StarForceManager() {
  widgets.dropdown.onValueChanged = nullptr;
  for (Dropdown& bonus : widgets.amazingDropdowns) bonus.onValueChanged = nullptr;
}


// An item that takes no star force returns its own count, so the star view finds it already at its
// maximum. For the others the first match wins, which makes the order matter: level 140 gives 25
// and level 100 falls through to 8, while anything below 95 gives 5. Superior items have 15 at
// every level.
int StarForceManager::GetMaxStarForce(const Item& item) {
  if (!item.isStarForce) return item.starforce;
  if (item.isSuperior) return 15;
  if (item.reqLev >= 138) return 25;
  if (item.reqLev >= 128) return 20;
  if (item.reqLev >= 118) return 15;
  if (item.reqLev >= 108) return 10;
  if (item.reqLev < 95) return 5;
  return 8;
}

void StarForceManager::OnDropdownChanged(Dropdown& dropdown) {
  if (dropdown.value() == 0) {
    widgets.starForcePanel.SetActive(true);
    widgets.amazingPanel.SetActive(false);
    UIReset();
  } else if (dropdown.value() == 1) {
    widgets.starForcePanel.SetActive(false);
    widgets.amazingPanel.SetActive(true);
    UIResetForAmazing();
  }
}

// Text and counter are reset together because AddLine writes at `count`; with the counter left
// over, new lines would start below empty labels.
void StarForceManager::ClearTexts() {
  for (Label& text : widgets.texts) text.SetText({});
  count = 0;
}

// Lines beyond the last label are dropped without a sign, and `count` never passes the number of
// labels.
void StarForceManager::AddLine(std::string line) {
  if (static_cast<std::size_t>(count) >= widgets.texts.size()) return;
  widgets.texts[static_cast<std::size_t>(count)].SetText(std::move(line));
  ++count;
}

void StarForceManager::UIReset() {
  FillStarView();
  ShowPowerLine(widgets.powerText, itemInfo, StarForceUpEdit());
}

void StarForceManager::FillStarView() {
  ClearTexts();
  const Item* found = itemInfo.GetCurItem();
  if (found == nullptr) {
    widgets.starText.SetText({});
    return;
  }
  const Item& item = *found;
  int s = 0;
  // An amazing item is shown as going from 0 to 1, whatever its count, because StarForceUpEdit
  // turns it into a one-star item.
  if (item.isAmazing) {
    widgets.starText.SetText(StepLabel(0));
  } else {
    s = item.starforce;
    widgets.starText.SetText(StepLabel(s));
    if (s == GetMaxStarForce(item)) {
      AddLine(std::string(kStarForceMaximum));
      widgets.starText.SetText(MaximumLabel(s));
      return;
    }
  }

  // Superior items have step tables of their own and take nothing from the level bands, the weapon
  // growth or the max HP table below.
  if (item.isSuperior) {
    const int a = StepGain(StarForceStepTables::Superior150, s);
    if (a != 0) SetAMTexts(item, a, a);
    SetStatTexts(item, s, StepGain(StarForceStepTables::Superior150S, s));
    return;
  }

  const bool weapon = IsStarForceWeaponKind(item.type);
  int dA = 0, dM = 0;
  // The growth function gives the total reached at a star count, so this step is the difference
  // between two totals. At 14 stars that is total 15 minus total 14; from 15 stars on dA and dM
  // stay 0 and the table alone counts.
  if (weapon && s <= 14) {
    const int basicA = item.basicATK, spellA = item.spellATK, basicM = item.basicMAG, spellM = item.spellMAG;
    dA = WeaponAttackGrowth(basicA, spellA, s + 1) - WeaponAttackGrowth(basicA, spellA, s);
    dM = WeaponAttackGrowth(basicM, spellM, s + 1) - WeaponAttackGrowth(basicM, spellM, s);
  }
  const StarForceBandTables& band = StarForceBandOf(item.reqLev);
  const int i = s + 1;
  // The band tables hold running totals as well: entries of 10 at s and 12 at s + 1 mean this step
  // adds 2.
  const auto step = [&](std::span<const int> table) { return StarForceEntry(table, i) - StarForceEntry(table, s); };
  if (weapon) {
    const int w = step(band.weapon);
    SetAMTexts(item, dA + w, dM + w);
  } else {
    int v = step(band.attack);
    if (item.type == ItemType::Gloves) v += step(SFGloveBonus);
    if (v != 0) SetAMTexts(item, v, v);
  }
  SetStatTexts(item, s, step(band.stat));
  SetMaxHPMP(s, item.type);
}

void StarForceManager::SetAMTexts(const Item& item, int valueA, int valueM) {
  if (valueA == 0 && valueM == 0) return;
  // The same items whose star-force attack and magic attack the tables write as 0.
  const bool accessory = CheckAccessory(item.type);
  if (KeepsStarForceATK(item, accessory)) AddLine("공격력 +" + std::to_string(valueA));
  if (KeepsStarForceMAG(item, accessory)) AddLine("마력 +" + std::to_string(valueM));
}

// The class group's stats are raised at every step. From 15 stars on the item's other own stats
// join in, so at 14 stars a stat outside the group gets no line, and at 15 it does if the item has
// it.
void StarForceManager::SetStatTexts(const Item& item, int s, int value) {
  if (value == 0) return;
  const MainStatFlags full = FullValueStats(item.reqClassGroup);
  const MainStatFlags own = OwnMainStats(item);
  for (std::size_t k = 0; k < kStatNames.size(); ++k)
    if (full[k] || (s >= 15 && own[k])) AddLine(std::string(kStatNames[k]) + " +" + std::to_string(value));
}

void StarForceManager::SetMaxHPMP(int _startCount, ItemType _itemType) {
  // Max HP and MP grow up to the step from 14 to 15 stars and not after.
  if (_startCount > 14) return;
  switch (_itemType) {
    case ItemType::Face:
    case ItemType::Eye:
    case ItemType::Shoes:
    case ItemType::Earring:
    case ItemType::Gloves:
    case ItemType::Heart:
      return;
    default:
      break;
  }
  // The steps of the cumulative max HP and MP table.
  const int step = StarForceEntry(SFHPMPBonus, _startCount + 1) - StarForceEntry(SFHPMPBonus, _startCount);
  AddLine("최대 HP + " + std::to_string(step));
  if (IsStarForceWeaponKind(_itemType)) AddLine("최대 MP + " + std::to_string(step));
}

void StarForceManager::UIResetForAmazing() {
  // Has to come before the power line, because the edit behind that line reads the bonus choosers
  // filled here.
  FillAmazingView();
  ShowPowerLine(widgets.powerText, itemInfo, AmazingUpEdit());
}

void StarForceManager::FillAmazingView() {
  ClearTexts();
  // Emptied before the early returns, so an item that is refused or at its maximum offers no
  // bonus.
  for (Dropdown& bonus : widgets.amazingDropdowns) bonus.ClearOptions();
  const Item* found = itemInfo.GetCurItem();
  if (found == nullptr) {
    widgets.amazingText.SetText({});
    return;
  }
  const Item& item = *found;
  if (const std::string_view refusal = AmazingRefusal(item); !refusal.empty()) {
    widgets.amazingText.SetText(std::string(kAmazingImpossible));
    AddLine(std::string(refusal));
    return;
  }
  // Ordinary stars do not count towards amazing steps: an item with 12 stars that is not amazing
  // is shown at 0, where AmazingUpEdit starts it.
  int s = 0;
  if (item.isAmazing) {
    s = item.starforce;
    widgets.amazingText.SetText(StepLabel(s));
    // A file may hold more; nothing is added past the maximum either way.
    if (s >= kAmazingMaximum) {
      AddLine(std::string(kAmazingMaximumText));
      widgets.amazingText.SetText(MaximumLabel(s));
      return;
    }
  } else {
    widgets.amazingText.SetText(StepLabel(0));
  }

  FillBonusDropdowns(item, s);
  const int gA = AmazingGrowth(item.type, item.Get3ATK(), item.amazingATK);
  const int gM = AmazingGrowth(item.type, item.Get3MAG(), item.amazingMAG);
  const AmazingLevelGroup group = AmazingLevelGroupOf(item.reqLev);
  // The first five steps, from 0 to 4, raise stats by the table; from 5 on the table raises attack
  // and magic attack instead. AmazingUp splits at the same place.
  if (s >= 5) {
    const int a = StepGain(group.attack, s);
    SetAMTextsForAmazing(item, gA + a, a + gM);
  } else {
    SetAMTextsForAmazing(item, gA, gM);
    SetStatTextsForAmazing(item, StepGain(group.stat, s));
  }
  AddLine(std::string(kBonusNotIncluded));
}

// Option 0 is a caption, so a chooser left alone means no bonus. For the stat bonus, the meaning
// of option 1 depends on the step: +1 at steps 0 to 4, +2 from step 5 on. AmazingUp decodes the
// positions by the same rule, so the two must change together.
void StarForceManager::FillBonusDropdowns(const Item& item, int s) {
  const ItemType t = item.type;
  if (TakesAttackBonus(t)) widgets.amazingDropdowns[0].AddOptions({std::string(kAttackBonusCaption), "+1"});
  if (TakesStatBonus(t)) {
    std::vector<std::string> options{std::string(kStatBonusCaption)};
    if (s <= 4) {
      options.emplace_back("+1");
      if (item.reqLev >= kStatBonusTwoLevel) options.emplace_back("+2");
    } else {
      options.emplace_back("+2");
    }
    widgets.amazingDropdowns[1].AddOptions(options);
  }
  if (TakesMaxHPBonus(t)) widgets.amazingDropdowns[2].AddOptions({std::string(kMaxHPBonusCaption), "+50"});
}

void StarForceManager::SetAMTextsForAmazing(const Item& item, int valueA, int valueM) {
  if (valueA == 0 && valueM == 0) return;
  if (item.Get3ATK() > 0) AddLine("공격력 +" + std::to_string(valueA));
  if (item.Get3MAG() > 0) AddLine("마력 +" + std::to_string(valueM));
}

void StarForceManager::SetStatTextsForAmazing(const Item& item, int value) {
  if (value == 0) return;
  const std::array<int, 4> own = Get3Stats(item);
  for (std::size_t k = 0; k < kStatNames.size(); ++k)
    if (own[k] > 0) AddLine(std::string(kStatNames[k]) + " +" + std::to_string(value));
}

// When there is no edit or the item was not changed, the view is left as it is. `amazingView`
// picks the view to redraw and has no effect on the edit.
void StarForceManager::ApplyEdit(const std::function<void(Item&)>& edit, bool amazingView) {
  // Star steps confirm with the panel itself, not a message.
  if (!edit || !itemInfo.ApplyToCurItem(edit, {})) return;
  amazingView ? UIResetForAmazing() : UIReset();
}

namespace {

// The star-force stats follow the stars, as the detail panel's redraw makes them.
std::function<void(Item&)> WithStars(std::function<void(Item&)> edit) {
  // The edit runs first because the stats are worked out from the item as it then stands; the
  // other way round they would belong to the old star count.
  return [edit = std::move(edit)](Item& item) {
    edit(item);
    UpdateStarForceStats(item);
  };
}

}  // namespace

std::function<void(Item&)> StarForceManager::StarForceUpEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || !item->isStarForce) return {};
  // The limit is not tested for an amazing item, whose count is thrown away by the edit. The edit
  // itself adds a star without looking at the limit, so it relies on this check.
  if (!item->isAmazing && item->starforce >= GetMaxStarForce(*item)) return {};
  return WithStars([](Item& i) {
    if (i.isAmazing) {
      // Whatever its amazing count, the item becomes a one-star star-force item.
      i.starforce = 1;
      i.isAmazing = false;
      AmazingStatsReset(i);
    } else {
      ++i.starforce;
    }
  });
}

std::function<void(Item&)> StarForceManager::StarForceDownEdit() {
  const Item* item = itemInfo.GetCurItem();
  // Amazing items are turned away: their steps cannot be taken back one at a time, only all at
  // once through AmazingToZeroEdit.
  if (item == nullptr || !item->isStarForce || item->isAmazing || item->starforce <= 0) return {};
  return WithStars([](Item& i) { --i.starforce; });
}

std::function<void(Item&)> StarForceManager::AmazingUpEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || !item->isStarForce || !AmazingRefusal(*item).empty()) return {};
  if (item->isAmazing && item->starforce > 14) return {};
  // Captures the manager, not the choices: the bonus choosers are read when the edit runs. It must
  // therefore run while the manager exists and the choosers still hold the selection.
  return WithStars([this](Item& i) {
    // An item with 12 ordinary stars loses them here and leaves the edit as an amazing item with a
    // count of 1.
    if (!i.isAmazing) {
      i.isAmazing = true;
      i.starforce = 0;
    }
    AmazingUp(i);
  });
}

std::function<void(Item&)> StarForceManager::AmazingToZeroEdit() {
  const Item* item = itemInfo.GetCurItem();
  if (item == nullptr || !item->isStarForce || !AmazingRefusal(*item).empty()) return {};
  return WithStars([](Item& i) {
    // The flag stays: a star-force item loses its stars, an amazing item stays amazing at 0.
    i.starforce = 0;
    AmazingStatsReset(i);
  });
}

void StarForceManager::StarForceUp() { ApplyEdit(StarForceUpEdit(), false); }
void StarForceManager::StarForceDown() { ApplyEdit(StarForceDownEdit(), false); }
void StarForceManager::AmazingUp() { ApplyEdit(AmazingUpEdit(), true); }
void StarForceManager::AmazingToZero() { ApplyEdit(AmazingToZeroEdit(), true); }

void StarForceManager::AmazingUp(Item& curItem) const {
  // Keeps the count before the step, which picks the table entry and the branches below; starforce
  // itself is already one higher.
  const int s = curItem.starforce;
  curItem.starforce = s + 1;
  const ItemType t = curItem.type;
  const auto chosen = [this](std::size_t k) { return widgets.amazingDropdowns[k].value(); };

  // The type is asked first because a chooser that does not fit the item was never filled.
  const int b = TakesAttackBonus(t) && chosen(0) == 1 ? 1 : 0;
  // Taken before this step adds anything.
  const int gA = AmazingGrowth(t, curItem.Get3ATK(), curItem.amazingATK);
  const int gM = AmazingGrowth(t, curItem.Get3MAG(), curItem.amazingMAG);
  const int h = TakesMaxHPBonus(t) && chosen(2) == 1 ? kMaxHPBonus : 0;
  int c = 0;
  if (TakesStatBonus(t)) {
    // At step 3 on a level 130 item, option 2 gives +2; below level 120 it would give 0. At step
    // 6, option 1 gives +2.
    const int option = chosen(1);
    if (s <= 4)
      c = option == 1 ? 1 : option == 2 && curItem.reqLev >= kStatBonusTwoLevel ? 2 : 0;
    else
      c = option == 1 ? 2 : 0;
  }

  const AmazingLevelGroup group = AmazingLevelGroupOf(curItem.reqLev);
  // For a weapon with attack 120 and 30 from amazing steps, growth is 4. At step 2 with the +1
  // chosen its attack rises by 5; from step 5 on the table's attack is added to that, and stats
  // rise by the chosen bonus alone.
  if (s <= 4) {
    AmazingAMUp(curItem, b + gA, b + gM);
    AmazingStatsUp(curItem, StepGain(group.stat, s) + c);
  } else {
    const int a = StepGain(group.attack, s);
    AmazingAMUp(curItem, a + b + gA, a + b + gM);
    AmazingStatsUp(curItem, c);
  }
  AmazingMaxHPUp(curItem, h);
}


}  // namespace temset
