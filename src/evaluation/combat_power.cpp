/*
 * Gathers everything an item setting contributes into running totals, then multiplies them into
 * one combat-power figure or returns a message that says why there is none. GetCombatPower clears
 * the totals, walks the equipped items, then adds the reboot, set, level and manual stats.
 * Percentages are applied only at the end, because they must act on finished flat sums. The totals
 * are fields shared by all these steps, so a new source of stats has to be added before the range
 * check and the final stat and attack steps.
 */
#include "evaluation/combat_power.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "rules/additional_values.h"
#include "rules/star_force_stats.h"
#include "evaluation/convert_power.h"
#include "evaluation/set_counts.h"
#include "model/my_extension.h"
#include "platform/log.h"

namespace temset {
namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// None is listed because CorrectATKMAG runs on each counted item, and an item without a weapon
// type must keep its own attack.
bool IsCountedAsItIs(WeaponType w) {
  switch (w) {
    case WeaponType::None:
    case WeaponType::Dagger:
    case WeaponType::Chain:
    case WeaponType::RitualFan:
    case WeaponType::Whispershot:
    case WeaponType::Bow:
    case WeaponType::DualBowguns:
    case WeaponType::AncientBow:
    case WeaponType::Chakram:
      return true;
    default:
      return false;
  }
}

// The dagger of the same tier whose attack stands in for the equipped weapon's.
Item ReferenceWeapon(const Item& w) {
  // Genesis comes before the level tests, so such a weapon gets this reference whatever its reqLev
  // is.
  if (w.isGenesis) return Item(ItemType::Weapon, "제네시스 대거", 200, 0, 150, 0, 150, 0, 318, 0, 30, 20, 0, 0, 0, -1);
  if (w.reqLev == 160 || w.reqLev == 180)
    return Item(ItemType::Weapon, "앱솔랩스 슬래셔", 160, 0, 60, 0, 60, 0, 192, 0, 30, 10, 0, 0, 9, 10);
  if (w.reqLev == 200)
    return Item(ItemType::Weapon, "아케인셰이드 대거", 200, 0, 100, 0, 100, 0, 276, 0, 30, 20, 0, 0, 9, 10);
  // Every level not named above ends here, lower ones included.
  return Item(ItemType::Weapon, "파프니르 다마스커스", 150, 0, 40, 0, 40, 0, 160, 0, 30, 10, 0, 0, 9, 10);
}

// The reference weapon's bonus value of the grade the equipped weapon's bonus value has; 0 when none.
int SameGradeBonus(const std::vector<int>& reference, const std::vector<int>& own, int value) {
  // The index is the grade, so both lists must run in the same order. With own {10, 20, 30} and
  // reference {8, 16, 24}, a value of 20 sits at index 1 and gives 16.
  for (std::size_t k = 0; k < 5 && k < own.size() && k < reference.size(); ++k)
    if (own[k] == value) return reference[k];
  return 0;
}

// Upper bounds are inclusive: level 199 gives 1.5 and level 200 gives 1.6.
double RebootMultiplier(int level) {
  if (level <= 99) return 1.3;
  if (level <= 149) return 1.4;
  if (level <= 199) return 1.5;
  if (level <= 249) return 1.6;
  if (level <= 299) return 1.65;
  return 1.7;
}

bool IsStrDexSecondary(CharacterClass c) {
  return c == CharacterClass::Shadower || c == CharacterClass::DualBlade || c == CharacterClass::Cadena;
}

bool IsDexPirate(CharacterClass c) {
  return c == CharacterClass::Captain || c == CharacterClass::Mechanic || c == CharacterClass::AngelicBuster;
}

}  // namespace

CombatPower::CombatPower(const ItemSettingData& data, const SetOptionPrefabs& setCards)
    : data_(data), setCards_(setCards) {}

std::string CombatPowerText(const ItemSettingData& data, const SetOptionPrefabs& setCards) {
  return CombatPower(data, setCards).GetCombatPower();
}

// Percent totals start at 100, so 9 added points read as 109%. DMG and CRI are percentages too and
// are divided by 100 at the end. FNL is a product, so it starts at 1.
void CombatPower::Reset() {
  STR = DEX = INT = LUK = 4;
  STR_p = DEX_p = INT_p = LUK_p = MAXHP_p = ATK_p = MAG_p = 100;
  STR_c = DEX_c = INT_c = LUK_c = MAXHP = MAXHP_c = ATK = MAG = 0;
  DMG = 100;
  CRI = 135;
  FNL = 1;
}

// Adds one item's attack and magic attack. A weapon type outside IsCountedAsItIs is replaced by
// the reference dagger, which takes over its star count, scroll values and bonus grade.
void CombatPower::CorrectATKMAG(const Item& _item) {
  if (IsCountedAsItIs(_item.weaponType)) {
    ATK += std::int64_t{_item.basicATK} + _item.additionalATK + _item.spellATK + _item._starforceATK + _item.amazingATK;
    MAG += std::int64_t{_item.basicMAG} + _item.additionalMAG + _item.spellMAG + _item._starforceMAG + _item.amazingMAG;
    return;
  }
  const Item& w = _item;
  Item r = ReferenceWeapon(w);
  const std::vector<int> bonusOfReference = GetATKMAGAdditional_Num(r);
  const std::vector<int> bonusOfWeapon = GetATKMAGAdditional_Num(w);
  r.starforce = w.starforce;
  r.isAmazing = w.isAmazing;
  r.additionalATK = SameGradeBonus(bonusOfReference, bonusOfWeapon, w.additionalATK);
  r.spellATK = w.spellATK;
  r.additionalMAG = SameGradeBonus(bonusOfReference, bonusOfWeapon, w.additionalMAG);
  r.spellMAG = w.spellMAG;
  // Must follow the assignments above, so that the star-force values are worked out from the
  // filled-in reference.
  UpdateStarForceStats(r);
  // An amazing-enhanced weapon contributes its own star-force and amazing values, since its
  // amazing values are not copied to r.
  const Item& q = w.isAmazing ? w : r;
  ATK += std::int64_t{r.basicATK} + r.additionalATK + r.spellATK + q._starforceATK + q.amazingATK;
  MAG += std::int64_t{r.basicMAG} + r.additionalMAG + r.spellMAG + q._starforceMAG + q.amazingMAG;
}

void CombatPower::InnerAddPotentialOptions(const Potential& _option) {
  const std::int64_t v = _option.potentialValue;
  const bool plus = _option.percentOrPlus == PP::Plus;
  // The level is divided first and truncated: at level 275 a value of 2 gives 2 * 30 = 60, not 61.
  const std::int64_t per9 = v * (data_.plusStat.Level / 9);
  switch (_option.potentialOption) {
    case PotentialOption::STR: (plus ? STR : STR_p) += v; break;
    case PotentialOption::DEX: (plus ? DEX : DEX_p) += v; break;
    case PotentialOption::INT: (plus ? INT : INT_p) += v; break;
    case PotentialOption::LUK: (plus ? LUK : LUK_p) += v; break;
    case PotentialOption::MaxHP: (plus ? MAXHP : MAXHP_p) += v; break;
    case PotentialOption::ATK: (plus ? ATK : ATK_p) += v; break;
    case PotentialOption::MAG: (plus ? MAG : MAG_p) += v; break;
    case PotentialOption::CriticalDamage: CRI += static_cast<double>(v); break;
    // Both kinds share one sum: 20 damage and 30 boss damage raise DMG by 50 instead of
    // multiplying each other.
    case PotentialOption::Damage:
    case PotentialOption::BossATK: DMG += v; break;
    case PotentialOption::AllStats:
      for (std::int64_t* f : plus ? std::array{&STR, &DEX, &INT, &LUK} : std::array{&STR_p, &DEX_p, &INT_p, &LUK_p})
        *f += v;
      break;
    case PotentialOption::STR9: STR += per9; break;
    case PotentialOption::DEX9: DEX += per9; break;
    case PotentialOption::INT9: INT += per9; break;
    case PotentialOption::LUK9: LUK += per9; break;
    default: break;  // lines that do not enter the figure
  }
}

void CombatPower::AddPotentialOptions(const Item& _item) {
  for (const auto& line : _item.upPotential)
    if (line) InnerAddPotentialOptions(*line);
  for (const auto& line : _item.downPotential)
    if (line) InnerAddPotentialOptions(*line);
}

void CombatPower::ReBoot() {
  if (!data_.plusStat.isReboot) return;
  FNL *= RebootMultiplier(data_.plusStat.Level);
  ATK += 5;
  MAG += 5;
}

// Thresholds are cumulative: with setCounts {2, 3, 4} and a count of 3, the lines for 2 and 3 both
// apply. The loop ends at the shorter list, so uneven lists are not read past their end.
void CombatPower::AddSetOptions() {
  for (const SetCount& set : CountSets(data_, setCards_)) {
    const SetCardTemplate& c = *set.card;
    const int count = set.Count();
    for (std::size_t k = 0; k < c.setCounts.size() && k < c.potentials_2Array.size(); ++k)
      if (c.setCounts[k] <= count)
        for (const Potential& line : c.potentials_2Array[k].potentials) InnerAddPotentialOptions(line);
  }
}

void CombatPower::LogUnknownClass() const {
  log::Error("전투력 가져올 수 없는 직업!!!! : " + std::string(MyExtension::ToFriendlyString(data_.charaacterClassGroup)) +
             ", " + std::string(MyExtension::ToFriendlyString(data_.charaacterClass)));
}

// Puts all level points into the main stat: level 275 gives 275 * 5 + 14 = 1389, on top of the 4
// from Reset. An unhandled group gains nothing and is logged.
void CombatPower::DividStat() {
  const std::int64_t gain = std::int64_t{data_.plusStat.Level} * 5 + 14;
  switch (data_.charaacterClassGroup) {
    case CharacterClassGroup::Warrior: STR += gain; break;
    case CharacterClassGroup::Magician: INT += gain; break;
    case CharacterClassGroup::Bowman: DEX += gain; break;
    case CharacterClassGroup::Thief: LUK += gain; break;
    case CharacterClassGroup::Pirate: (IsDexPirate(data_.charaacterClass) ? DEX : STR) += gain; break;
    default: LogUnknownClass(); break;
  }
}

// Positions in stats are fixed. The _c values are kept apart from the flat ones because
// GetFinal_Stat adds them after the percentage.
void CombatPower::AddPlusStat() {
  const auto& s = data_.plusStat.stats;
  STR += s[0];
  STR_c += s[1];
  DEX += s[2];
  DEX_c += s[3];
  INT += s[4];
  INT_c += s[5];
  LUK += s[6];
  LUK_c += s[7];
  MAXHP += s[8];
  MAXHP_c += s[9];
  MAXHP_p += s[10];
  ATK += s[11];
  MAG += s[12];
  DMG += std::int64_t{s[13]} + s[14];
  CRI += static_cast<double>(data_.plusStat.criDamage);
}

// Must pass before the products are formed: two factors within 32 bits multiply to at most 2^62 in
// size, so the 64-bit products in GetFinal_Stat and GetFinal_Atk cannot wrap.
bool CombatPower::FitsInInt() const {
  for (const std::int64_t f : {STR, STR_p, STR_c, DEX, DEX_p, DEX_c, INT, INT_p, INT_c, LUK, LUK_p, LUK_c, MAXHP,
                               MAXHP_p, MAXHP_c, ATK, ATK_p, MAG, MAG_p, DMG})
    if (f < kIntMin || f > kIntMax) return false;
  return true;
}

std::optional<double> CombatPower::GetFinal_Stat() {
  // trunc(x * x_p / 100 + x_c): the product is a 32-bit one, the rest double.
  auto term = [](std::int64_t x, std::int64_t p, std::int64_t c) -> std::optional<double> {
    // Example: x = 1000, p = 150, c = 200 gives 150000 / 100 + 200 = 1700.
    const std::int64_t product = x * p;
    if (product < kIntMin || product > kIntMax) return std::nullopt;
    return static_cast<double>(product) / 100 + static_cast<double>(c);
  };
  std::optional<double> main, second;
  switch (data_.charaacterClassGroup) {
    case CharacterClassGroup::Warrior: main = term(STR, STR_p, STR_c), second = term(DEX, DEX_p, DEX_c); break;
    case CharacterClassGroup::Magician: main = term(INT, INT_p, INT_c), second = term(LUK, LUK_p, LUK_c); break;
    case CharacterClassGroup::Bowman: main = term(DEX, DEX_p, DEX_c), second = term(STR, STR_p, STR_c); break;
    case CharacterClassGroup::Thief:
      main = term(LUK, LUK_p, LUK_c);
      if (IsStrDexSecondary(data_.charaacterClass)) {
        const auto str = term(STR, STR_p, STR_c), dex = term(DEX, DEX_p, DEX_c);
        // Summed before truncation: 100.6 and 50.6 make 151, where truncating each first would
        // make 150.
        if (str && dex) second = *str + *dex;
      } else {
        second = term(DEX, DEX_p, DEX_c);
      }
      break;
    case CharacterClassGroup::Pirate:
      if (IsDexPirate(data_.charaacterClass))
        main = term(DEX, DEX_p, DEX_c), second = term(STR, STR_p, STR_c);
      else
        main = term(STR, STR_p, STR_c), second = term(DEX, DEX_p, DEX_c);
      break;
    default:
      LogUnknownClass();
      // Zero rather than empty, so an unhandled group is not reported as an overflow.
      return 0.0;
  }
  if (!main || !second) return std::nullopt;
  factors_.mainStat = std::trunc(*main);
  factors_.secondaryStat = std::trunc(*second);
  // Example: main 20000 and secondary 5000 give (80000 + 5000) / 100 = 850.
  return (4 * std::trunc(*main) + std::trunc(*second)) / 100;
}

std::optional<std::int64_t> CombatPower::GetFinal_Atk() {
  const bool magic = data_.charaacterClassGroup == CharacterClassGroup::Magician;
  const std::int64_t product = magic ? MAG * MAG_p : ATK * ATK_p;
  if (product < kIntMin || product > kIntMax) return std::nullopt;
  // Integer division drops the fraction: 1234 * 109 / 100 gives 1345.
  return product / 100;
}

std::string CombatPower::GetCombatPower() {
  // Cleared before the early returns, so a message does not leave the factors of an earlier call
  // behind.
  factors_ = Factors{};
  if (data_.charaacterClass == CharacterClass::Xenon) return "제논 전투력 측정 불가";
  if (data_.charaacterClass == CharacterClass::DemonAvenger) return "데몬어벤져 전투력 측정 불가";
  Reset();

  bool weapon = false;
  for (const Item& item : data_.items) {
    // A HeavySword adds nothing and does not count as a weapon, while a Longsword's potential
    // lines are added twice below.
    if (item.type == ItemType::NULL_ || item.weaponType == WeaponType::HeavySword) continue;
    STR += std::int64_t{item.basicSTR} + item.additionalSTR + item.spellSTR + item._starforceSTR + item.amazingSTR;
    DEX += std::int64_t{item.basicDEX} + item.additionalDEX + item.spellDEX + item._starforceDEX + item.amazingDEX;
    INT += std::int64_t{item.basicINT} + item.additionalINT + item.spellINT + item._starforceINT + item.amazingINT;
    LUK += std::int64_t{item.basicLUK} + item.additionalLUK + item.spellLUK + item._starforceLUK + item.amazingLUK;
    MAXHP += std::int64_t{item.basicMaxHP} + item.additionalMaxHP + item.spellMaxHP + item._starforceMaxHP +
             item.amazingMaxHP;
    // All-stat values on an item are percentages, unlike the flat AllStats potential, so they go
    // to the _p totals.
    const std::int64_t all = std::int64_t{item.basicAllStats} + item.additionalAllStats + item.spellAllStats;
    STR_p += all;
    DEX_p += all;
    INT_p += all;
    LUK_p += all;
    CorrectATKMAG(item);
    DMG += std::int64_t{item.basicDamage} + item.additionalDamage + item.spellDamage + item.basicBossATK +
           item.additionalBossATK + item.spellBossATK;
    CRI += item.basicCriDamage;
    if (item.soulOption) InnerAddPotentialOptions(*item.soulOption);
    AddPotentialOptions(item);
    if (item.weaponType == WeaponType::Longsword) AddPotentialOptions(item);
    for (const Potential& line : item.exceptionalOption) InnerAddPotentialOptions(line);
    if (item.type == ItemType::Weapon) {
      weapon = true;
      // This assigns, so ReBoot must run after the loop or its factor would be overwritten. A
      // genesis weapon at level 275 on reboot gives 1.1 * 1.65 = 1.815.
      if (item.isGenesis) FNL = 1.1;
    }
  }
  ReBoot();
  if (!weapon) return "무기를 장착하시오.";
  AddSetOptions();
  DividStat();
  AddPlusStat();

  // Each step runs only if the one before it succeeded, so a single test below catches all three
  // overflow cases.
  const auto s = FitsInInt() ? GetFinal_Stat() : std::nullopt;
  const auto a = s ? GetFinal_Atk() : std::nullopt;
  if (!s || !a) {
    log::Error("전투력 계산 중 32비트 범위를 넘었습니다");
    return std::string(kOverflowMessage);
  }
  const double cri = CRI / 100;
  const double dmg = static_cast<double>(DMG) / 100;
  std::int64_t power = -1;
  // Each factor is tested by itself because two negative ones would multiply to a believable
  // positive figure. If one is negative, power stays -1 and convertPower returns its
  // negative-value message.
  if (FNL >= 0 && cri >= 0 && *s >= 0 && *a >= 0 && dmg >= 0) {
    const double value = FNL * (cri * ((*s * static_cast<double>(*a)) * dmg));
    // The bound is 2^63, the first value too large for the cast below. The negated comparison also
    // catches NaN.
    if (!(value < 9223372036854775808.0)) {
      log::Error("전투력 초과: " + std::to_string(value));
      return std::string(kOverflowMessage);
    }
    power = static_cast<std::int64_t>(value);
  }
  factors_.stat = *s;
  factors_.attack = *a;
  factors_.magic = data_.charaacterClassGroup == CharacterClassGroup::Magician;
  factors_.damage = dmg;
  factors_.critical = cri;
  factors_.final = FNL;
  if (power >= 0) factors_.power = power;
  return convertPower(power);
}

}  // namespace temset
