/*
 * Compares an item with a reference item, layer by layer, and turns the kinds that differ into
 * names for the discard question. The catalogue overload only finds the reference, then hands over
 * to the two-item overload. Each test is plain inequality, so a value below the reference counts
 * as much as one above it. Kinds are added in the order of the enum, and the text keeps that
 * order.
 */
#include "enhancement/item_enhancements.h"

#include <algorithm>
#include <tuple>

#include "enhancement/item_info_texts.h"

namespace temset {
namespace {

// A saved item holds a default line where the catalogue holds none: both are no line.
Potential LineOf(const std::optional<Potential>& line) { return line.value_or(Potential{}); }

// Lines are compared position by position, so the same three lines in another order count as
// different.
bool SameLines(const std::array<std::optional<Potential>, 3>& a, const std::array<std::optional<Potential>, 3>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return LineOf(x) == LineOf(y); });
}

// std::tie holds references into the item, so the result must not outlive it; here both sides are
// compared within one expression.
auto AmazingLayer(const Item& i) {
  return std::tie(i.amazingSTR, i.amazingDEX, i.amazingINT, i.amazingLUK, i.amazingMaxHP, i.amazingATK, i.amazingMAG);
}
// The main stats' scroll layer also carries growth, so a scroll on them shows as an upgrade used.
auto ScrollLayer(const Item& i) {
  // make_tuple copies its values, which lets the result of a call stand beside the fields;
  // std::tie accepts only lvalues.
  return std::make_tuple(i.GetCompletedUpgrade(), i.spellMaxHP, i.spellMaxMP, i.spellATK, i.spellMAG, i.spellBossATK,
                         i.spellIgnoreDF, i.spellAllStats, i.spellDamage);
}
auto BonusLayer(const Item& i) {
  return std::tie(i.additionalSTR, i.additionalDEX, i.additionalINT, i.additionalLUK, i.additionalMaxHP,
                  i.additionalMaxMP, i.additionalATK, i.additionalMAG, i.additionalBossATK, i.additionalIgnoreDF,
                  i.additionalAllStats, i.additionalDamage);
}
auto GrowthLayer(const Item& i) { return std::tie(i.growthSTR, i.growthDEX, i.growthINT, i.growthLUK); }

}  // namespace

std::vector<Enhancement> EnhancementsOf(const Item& item, const Item& original) {
  std::vector<Enhancement> kinds;
  // An amazing item's stars are its amazing enhancement.
  const bool stars = item.starforce != original.starforce;
  // The two star tests exclude each other: an amazing item with 5 stars against an original with 0
  // gives Amazing alone, and the same stars on an ordinary item give StarForce alone.
  if (stars && !item.isAmazing) kinds.push_back(Enhancement::StarForce);
  if (item.isAmazing && (stars || AmazingLayer(item) != AmazingLayer(original))) kinds.push_back(Enhancement::Amazing);
  if (ScrollLayer(item) != ScrollLayer(original)) kinds.push_back(Enhancement::Scroll);
  if (BonusLayer(item) != BonusLayer(original)) kinds.push_back(Enhancement::Bonus);
  // A changed grade is enough by itself, even when all six lines match.
  if (item.upPotentialGrade != original.upPotentialGrade || item.downPotentialGrade != original.downPotentialGrade ||
      !SameLines(item.upPotential, original.upPotential) || !SameLines(item.downPotential, original.downPotential))
    kinds.push_back(Enhancement::Potential);
  if (item.soul != original.soul || LineOf(item.soulOption) != LineOf(original.soulOption))
    kinds.push_back(Enhancement::Soul);
  if (item.exceptionalOption != original.exceptionalOption) kinds.push_back(Enhancement::Exceptional);
  if (GrowthLayer(item) != GrowthLayer(original)) kinds.push_back(Enhancement::Growth);
  return kinds;
}

std::vector<Enhancement> EnhancementsOf(const ItemDictionary& catalogue, const Item& item) {
  // A negative or too large list index skips the search and ends at the plain item below. Within
  // the list both kind and name must match, and the first match is used.
  const int list = ListIndexOfKind(item.type);
  if (list >= 0 && static_cast<std::size_t>(list) < catalogue.itemListList.size())
    for (const Item& original : *catalogue.itemListList[static_cast<std::size_t>(list)])
      if (original.type == item.type && original.name == item.name) return EnhancementsOf(item, original);
  // Against a default item, whatever the item holds beyond the defaults counts as spent, including
  // stats it may have come with.
  return EnhancementsOf(item, Item());
}

std::string_view EnhancementName(Enhancement kind) {
  switch (kind) {
    case Enhancement::StarForce: return kEnforceOptionTexts[kStarForceOption];
    case Enhancement::Amazing: return "놀라운 장비 강화";
    case Enhancement::Scroll: return kEnforceOptionTexts[kSpellOption];
    // Entry 1 is the selector entry for which ItemInfo::OnItemEnchantValueChanged resets
    // additionalManager.
    case Enhancement::Bonus: return kEnforceOptionTexts[1];
    case Enhancement::Potential: return kEnforceOptionTexts[kCubeOption];
    case Enhancement::Soul: return kEnforceOptionTexts[kSoulOption];
    case Enhancement::Exceptional: return kEnforceOptionTexts[kExceptionalOption];
    case Enhancement::Growth: return kEnforceOptionTexts[kGrowthOption];
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a new kind
  // needs its own case or its name comes out empty.
  return {};
}

// An empty list gives the heading alone, so callers should check for kinds before asking.
std::string DiscardQuestionText(const std::vector<Enhancement>& kinds) {
  std::string text = "이 아이템에 적용된 강화: ";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) text += ", ";
    text += EnhancementName(kinds[i]);
  }
  return text;
}

}  // namespace temset
