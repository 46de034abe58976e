/*
 * Hands the fields of the four stored record types to a callable as f(name, field), one call per
 * field. The overloads are told apart by constraints on the record type with const removed, so one
 * list serves both a record being filled and one that is only read. A field that is itself a
 * record leads back into VisitMembers when the callable recurses, as the layout reader's Value
 * does from the setting down to its items. That reader expects the calls in exactly this order, so
 * names and order are part of the file format.
 */
#pragma once

#include "model/item.h"
#include "model/potential.h"
#include "storage/item_setting_data.h"

// The members of each stored record, named and ordered as in the file. The file reader and the writer
// both walk these lists, so the two can never disagree. `completedUpgrade` is not stored.
namespace temset {

// P is deduced as `const Potential` for a const record; without remove_const_t such a record would
// match no overload. The Record concept tests for a callable VisitMembers, so a type without an
// overload here is not treated as a record.
template <class P, class F>
void VisitMembers(P& p, F&& f) requires std::is_same_v<std::remove_const_t<P>, Potential> {
  // The name goes in as a literal so that its length stays in its type: the layout reader's Key
  // sees an array of 16 chars, takes n = 15, and moves on 15 + 4 = 19 bytes for the quotes, colon
  // and space.
  f("potentialOption", p.potentialOption);
  f("potentialValue", p.potentialValue);
  f("percentOrPlus", p.percentOrPlus);
}

// Int members visited here get kAnyInt in the readers, since kIntRangeOf narrows the range for
// Item and Potential only.
template <class P, class F>
void VisitMembers(P& p, F&& f) requires std::is_same_v<std::remove_const_t<P>, PlusStat> {
  f("isReboot", p.isReboot);
  f("Level", p.Level);
  f("stats", p.stats);
  f("criDamage", p.criDamage);
}

// The keys are matched letter for letter, `charaacterClassGroup` and `charaacterClass` included.
// Respelling a string here changes the file format, while renaming only the C++ field does not.
template <class D, class F>
void VisitMembers(D& d, F&& f) requires std::is_same_v<std::remove_const_t<D>, ItemSettingData> {
  f("settingName", d.settingName);
  f("charaacterClassGroup", d.charaacterClassGroup);
  f("charaacterClass", d.charaacterClass);
  f("items", d.items);
  f("Inventory", d.Inventory);
  f("plusStat", d.plusStat);
}

// A member added here is absent from files already stored. Those then fail the byte-for-byte
// layout match and go to the general reader, which leaves missing members at their default.
template <class I, class F>
void VisitMembers(I& i, F&& f) requires std::is_same_v<std::remove_const_t<I>, Item> {
  f("type", i.type);
  f("name", i.name);
  f("reqLev", i.reqLev);
  f("reqClassGroup", i.reqClassGroup);
  f("reqClass", i.reqClass);
  f("basicSTR", i.basicSTR);
  f("additionalSTR", i.additionalSTR);
  f("amazingSTR", i.amazingSTR);
  f("basicDEX", i.basicDEX);
  f("additionalDEX", i.additionalDEX);
  f("amazingDEX", i.amazingDEX);
  f("basicINT", i.basicINT);
  f("additionalINT", i.additionalINT);
  f("amazingINT", i.amazingINT);
  f("basicLUK", i.basicLUK);
  f("additionalLUK", i.additionalLUK);
  f("amazingLUK", i.amazingLUK);
  f("basicMaxHP", i.basicMaxHP);
  f("additionalMaxHP", i.additionalMaxHP);
  f("spellMaxHP", i.spellMaxHP);
  f("amazingMaxHP", i.amazingMaxHP);
  f("basicMaxMP", i.basicMaxMP);
  f("additionalMaxMP", i.additionalMaxMP);
  f("spellMaxMP", i.spellMaxMP);
  f("starforceMaxMP", i.starforceMaxMP);
  f("basicMaxHP_Per", i.basicMaxHP_Per);
  f("basicMaxMP_Per", i.basicMaxMP_Per);
  f("basicATK", i.basicATK);
  f("additionalATK", i.additionalATK);
  f("spellATK", i.spellATK);
  f("amazingATK", i.amazingATK);
  f("basicMAG", i.basicMAG);
  f("additionalMAG", i.additionalMAG);
  f("spellMAG", i.spellMAG);
  f("amazingMAG", i.amazingMAG);
  f("basicBossATK", i.basicBossATK);
  f("additionalBossATK", i.additionalBossATK);
  f("spellBossATK", i.spellBossATK);
  f("starforceBossATK", i.starforceBossATK);
  f("basicIgnoreDF", i.basicIgnoreDF);
  f("additionalIgnoreDF", i.additionalIgnoreDF);
  f("spellIgnoreDF", i.spellIgnoreDF);
  f("starforceIgnoreDF", i.starforceIgnoreDF);
  f("basicAllStats", i.basicAllStats);
  f("additionalAllStats", i.additionalAllStats);
  f("spellAllStats", i.spellAllStats);
  f("starforceAllStats", i.starforceAllStats);
  f("basicDamage", i.basicDamage);
  f("additionalDamage", i.additionalDamage);
  f("spellDamage", i.spellDamage);
  f("starforceDamage", i.starforceDamage);
  f("maxDF", i.maxDF);
  f("arc", i.arc);
  f("basicCriPro", i.basicCriPro);
  f("basicCriDamage", i.basicCriDamage);
  // These four stand apart from the other STR, DEX, INT and LUK members because the sequence is
  // the file's own. Moving them next to their groups would make files already stored miss the
  // layout match.
  f("spellSTR", i.spellSTR);
  f("spellDEX", i.spellDEX);
  f("spellINT", i.spellINT);
  f("spellLUK", i.spellLUK);
  // The leading underscore is part of the stored key as well as of the field name.
  f("_starforceSTR", i._starforceSTR);
  f("_starforceDEX", i._starforceDEX);
  f("_starforceINT", i._starforceINT);
  f("_starforceLUK", i._starforceLUK);
  f("_starforceMaxHP", i._starforceMaxHP);
  f("_starforceATK", i._starforceATK);
  f("_starforceMAG", i._starforceMAG);
  f("growthSTR", i.growthSTR);
  f("growthDEX", i.growthDEX);
  f("growthINT", i.growthINT);
  f("growthLUK", i.growthLUK);
  f("remainingUpgrade", i.remainingUpgrade);
  f("totalUpgrade", i.totalUpgrade);
  f("remainingScissors", i.remainingScissors);
  f("totalScissors", i.totalScissors);
  f("upPotentialGrade", i.upPotentialGrade);
  f("downPotentialGrade", i.downPotentialGrade);
  f("upPotentialPossible", i.upPotentialPossible);
  f("downPotentialPossible", i.downPotentialPossible);
  f("upPotential", i.upPotential);
  f("downPotential", i.downPotential);
  f("upPotentialN", i.upPotentialN);
  f("downPotentialN", i.downPotentialN);
  f("soul", i.soul);
  f("soulOption", i.soulOption);
  f("exceptionalOption", i.exceptionalOption);
  f("setName", i.setName);
  f("isAdditionalOption", i.isAdditionalOption);
  f("isBasicGrowth", i.isBasicGrowth);
  f("isYggdrasil", i.isYggdrasil);
  f("isStarForce", i.isStarForce);
  f("isAmazing", i.isAmazing);
  f("isNormalAdditional", i.isNormalAdditional);
  f("isSuperior", i.isSuperior);
  f("isLucky", i.isLucky);
  f("isGenesis", i.isGenesis);
  f("starforce", i.starforce);
  // The layout reader expects a comma before each member but the first, and so none after this
  // one. A member appended below makes it expect a comma here.
  f("weaponType", i.weaponType);
}

}  // namespace temset
