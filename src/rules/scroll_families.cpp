/*
 * Answers which scrolls an item takes, what they add and how their options are labelled. Nothing
 * here changes an item: gains, labels and refusal texts are returned for the caller to act on. The
 * gain functions do not consult ScrollRefusal, so the caller has to ask it separately.
 */
#include "rules/scroll_families.h"

#include "rules/scroll_grades.h"

namespace temset {
namespace {

constexpr std::string_view kGenesisZeroWeapon = "제네시스 라즐리";
constexpr int kBonusAfterUpgrades = 3;

bool TakesArmourAttack(ItemType t) {
  switch (t) {
    case ItemType::Helmet:
    case ItemType::Shirt:
    case ItemType::Pants:
    case ItemType::Shoes:
    case ItemType::Gloves:
    case ItemType::Cape:
    case ItemType::Shield: return true;
    default: return false;
  }
}

bool TakesWeaponAttack(ItemType t) {
  return t == ItemType::Weapon || t == ItemType::Heart || t == ItemType::Blade || t == ItemType::Lapis;
}

}  // namespace

std::vector<std::string> YggdrasilAmountLabels() {
  std::vector<std::string> labels;
  for (int a = 0; a < kYggdrasilAmounts; ++a) labels.push_back("+" + std::to_string(a + kYggdrasilLowest));
  return labels;
}

std::optional<ScrollGain> YggdrasilGain(int statOption, int amountOption) {
  if (statOption < 0 || statOption >= static_cast<int>(kYggdrasilStats.size())) return std::nullopt;
  if (amountOption < 0 || amountOption >= kYggdrasilAmounts) return std::nullopt;
  return OneStat(kYggdrasilStats[static_cast<std::size_t>(statOption)], amountOption + kYggdrasilLowest);
}

const ExclusiveScroll* ExclusiveScrollOf(const Item& item) {
  for (const ExclusiveScroll& scroll : kExclusiveScrolls)
    if (item.name == scroll.name) return &scroll;
  return nullptr;
}

bool TakesLuckyScroll(const Item& item) {
  // The type test alone already turns away a Lapis.
  return item.type == ItemType::Weapon && item.reqClass == CharacterClass::Zero && item.name != kGenesisZeroWeapon;
}

int ChaosChange(ScrollStat stat, int option) {
  // Option 6 gives +6, option 7 gives -1 and option 12 gives -6, or -60 for max HP.
  const int change = option <= 6 ? option : 6 - option;
  return stat == ScrollStat::MaxHP || stat == ScrollStat::MaxMP ? 10 * change : change;
}

std::vector<std::string> ChaosOptionLabels() {
  std::vector<std::string> labels;
  for (int v = 0; v < kChaosOptions; ++v) {
    const int change = ChaosChange(ScrollStat::STR, v);
    // STR is used because its change is not multiplied by ten. Only the plus needs adding, as
    // to_string writes the minus itself.
    labels.push_back((change >= 0 ? "+" : "") + std::to_string(change));
  }
  return labels;
}

bool CheckSpellBonus(const Item& item) {
  // Widening first keeps the subtraction from overflowing. A total of 8 with 5 remaining
  // qualifies; the item's type is not tested here.
  return static_cast<long long>(item.totalUpgrade) - item.remainingUpgrade == kBonusAfterUpgrades;
}

ScrollGain SpellBonusGain(const Item& item) {
  if (!CheckSpellBonus(item)) return {};
  switch (item.reqClassGroup) {
    case CharacterClassGroup::Magician: return {.MAG = 1};
    case CharacterClassGroup::NULL_: return {.ATK = 1, .MAG = 1};
    default: return {.ATK = 1};
  }
}

// For Yggdrasil the order of tests decides which message an item failing several gets; level 120
// itself passes. Families without a case are never refused here, so lucky and exclusive scrolls
// rely on TakesLuckyScroll and ExclusiveScrollOf.
std::string_view ScrollRefusal(ScrollFamily family, const Item& item) {
  const ItemType t = item.type;
  switch (family) {
    case ScrollFamily::Grade1: {
      const ScrollClass c = ScrollClassOf(t);
      return c == ScrollClass::Accessory || c == ScrollClass::Heart ? "15% 작이 불가능한 아이템입니다." : "";
    }
    case ScrollFamily::AccessoryAttack:
      return ScrollClassOf(t) == ScrollClass::Accessory ? "" : "악세서리가 아닙니다.(어깨장식도 안됩니다.)";
    case ScrollFamily::ArmourAttack: return TakesArmourAttack(t) ? "" : "방어구가 아닙니다.(어깨장식도 안됩니다.)";
    case ScrollFamily::Yggdrasil:
      if (item.reqLev < kYggdrasilLevel) return "120제 미만의 장비입니다.";
      if (item.isYggdrasil) return "이미 이그드라실이 적용됐습니다.";
      if (item.isBasicGrowth) return "성장 아이템에는 불가능합니다.";
      return "";
    case ScrollFamily::Earring: return t == ItemType::Earring ? "" : "귀고리가 아닙니다.";
    case ScrollFamily::WeaponAttack: return TakesWeaponAttack(t) ? "" : "무기 또는 기계 심장이 아닙니다.";
    default: return "";
  }
}

}  // namespace temset
