/*
 * Works out an item's star-force gains from its stars and writes them into the item.
 * UpdateStarForceStats picks the tables by the item's flags, kind and level, and hands the totals
 * to SetStarForceStats, which decides how much each field gets. The basic and scroll values are
 * inputs, so they must be up to date before the call.
 */
#include "rules/star_force_stats.h"

#include <cstddef>

#include "model/stat_bound.h"
#include "rules/star_force_rules.h"
#include "rules/star_force_tables.h"

namespace temset {

void UpdateStarForceStats(Item& curItem) {
  // Amazing stars and medals gain nothing; read at 0 stars so that no over-15 share appears.
  if (curItem.isAmazing) return SetStarForceStats(curItem, 0, 0, 0, 0);
  // Comes after the amazing test, so an item with both flags gets zero gains. The table ends at 15
  // stars, so a superior item never reaches the share above 15.
  if (curItem.isSuperior) {
    const int s = ClampStarsToTable(Superior150S, curItem.starforce);
    return SetStarForceStats(curItem, s, StarForceEntry(Superior150S, s), StarForceEntry(Superior150, s), 0);
  }
  if (curItem.type == ItemType::Medal) return SetStarForceStats(curItem, 0, 0, 0, 0);

  const auto& band = StarForceBandOf(curItem.reqLev);
  // The count is clamped once and then used for every table, so all the gains belong to the same
  // number of stars.
  const int s = ClampStarsToTable(band.stat, curItem.starforce);
  const int stats = StarForceEntry(band.stat, s);
  const int hpmp = StarForceEntry(SFHPMPBonus, s);
  if (IsStarForceWeaponKind(curItem.type)) {
    const int w = StarForceEntry(band.weapon, s);
    // Attack and magic attack share the table value w, but each grows from its own basic and
    // scroll value.
    const int attack = BoundedSum(w, WeaponAttackGrowth(curItem.basicATK, curItem.spellATK, s));
    const int magic = BoundedSum(w, WeaponAttackGrowth(curItem.basicMAG, curItem.spellMAG, s));
    return SetStarForceStats(curItem, s, stats, attack, magic, hpmp);
  }
  const int glove = curItem.type == ItemType::Gloves ? StarForceEntry(SFGloveBonus, s) : 0;
  SetStarForceStats(curItem, s, stats, BoundedSum(StarForceEntry(band.attack, s), glove), hpmp);
}

void SetStarForceStats(Item& curItem, int stars, int _stats, int _A, int _M, int hpmp) {
  const MainStatFlags full = FullValueStats(curItem.reqClassGroup);
  const MainStatFlags own = OwnMainStats(curItem);
  // What is stored lies within the stat bound, whatever the caller passes.
  const int stats = ClampToStatBound(_stats);
  // The part of the stat total gained after 15 stars; at 15 or fewer there is none.
  const int share = stars >= 16 ? BoundedSum(_stats, -kStarForceStatAt15) : 0;
  // The group's own stats come first: a favoured stat gets the full gain even if the item has none
  // of it.
  const auto gain = [&](std::size_t stat) { return full[stat] ? stats : own[stat] ? share : 0; };
  curItem.starforceSTR(gain(0));
  curItem.starforceDEX(gain(1));
  curItem.starforceINT(gain(2));
  curItem.starforceLUK(gain(3));

  const bool accessory = CheckAccessory(curItem.type);
  curItem.starforceATK(KeepsStarForceATK(curItem, accessory) ? ClampToStatBound(_A) : 0);
  curItem.starforceMAG(KeepsStarForceMAG(curItem, accessory) ? ClampToStatBound(_M) : 0);

  // Weapon kinds fall through to write both MP and HP. For None, earlier stored values stay.
  switch (StarForceHPMPOf(curItem.type)) {
    case StarForceHPMP::HPAndMP:
      curItem.starforceMaxMP = ClampToStatBound(hpmp);
      [[fallthrough]];
    case StarForceHPMP::HP:
      curItem.starforceMaxHP(ClampToStatBound(hpmp));
      break;
    case StarForceHPMP::None:
      break;
  }
}

// For callers with one value for both attack and magic attack.
void SetStarForceStats(Item& curItem, int stars, int stats, int am, int hpmp) {
  SetStarForceStats(curItem, stars, stats, am, am, hpmp);
}

}  // namespace temset
