#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "evaluation/set_card_templates.h"
#include "model/item.h"
#include "storage/item_setting_data.h"

namespace temset {

// One computation of the combat power of an item setting, from scratch; it reads the setting and the set
// cards and touches nothing else, so a changed copy of a setting can be weighed without a screen. The
// working fields keep the
// 32-bit meaning of the figures but are held in 64 bits, so a figure that leaves the 32-bit range is
// reported as an overflow instead of wrapping into a wrong number.
class CombatPower {
 public:
  // Both must outlive the computation.
  CombatPower(const ItemSettingData& data, const SetOptionPrefabs& setCards);

  // The text to show: the figure in Korean units, or the message that explains why there is none.
  std::string GetCombatPower();

  // What the last GetCombatPower was made of. `power` is empty when it showed a message instead of a figure.
  struct Factors {
    double mainStat = 0, secondaryStat = 0;  // each truncated as the formula takes it
    double stat = 0;                        // (4 x main + secondary) / 100
    std::int64_t attack = 0;                // attack, or magic attack for a magician, with its percent
    bool magic = false;
    double damage = 0;    // damage and boss damage together, as a multiplier
    double critical = 0;  // critical damage as a multiplier
    double final = 1;     // the final multipliers (genesis weapon, reboot)
    std::optional<std::int64_t> power;
  };
  const Factors& factors() const { return factors_; }

  std::int64_t STR = 4, STR_p = 100, STR_c = 0;
  std::int64_t DEX = 4, DEX_p = 100, DEX_c = 0;
  std::int64_t INT = 4, INT_p = 100, INT_c = 0;
  std::int64_t LUK = 4, LUK_p = 100, LUK_c = 0;
  std::int64_t MAXHP = 0, MAXHP_p = 100, MAXHP_c = 0;
  std::int64_t ATK = 0, ATK_p = 100;
  std::int64_t MAG = 0, MAG_p = 100;
  std::int64_t DMG = 100;
  double CRI = 135;
  double FNL = 1;

 private:
  void Reset();
  void CorrectATKMAG(const Item& _item);
  void AddPotentialOptions(const Item& _item);
  void InnerAddPotentialOptions(const Potential& _option);
  void ReBoot();
  void AddSetOptions();
  void DividStat();
  void AddPlusStat();
  // Empty when a 32-bit product of the figures overflows.
  std::optional<double> GetFinal_Stat();
  std::optional<std::int64_t> GetFinal_Atk();
  bool FitsInInt() const;
  void LogUnknownClass() const;

  const ItemSettingData& data_;
  const SetOptionPrefabs& setCards_;
  Factors factors_;
};

// The text the screen shows for `data`: the figure in Korean units, or why there is none.
std::string CombatPowerText(const ItemSettingData& data, const SetOptionPrefabs& setCards);

inline constexpr std::string_view kOverflowMessage = "전투력 초과 오류! (추가 스탯 확인)";

}  // namespace temset
