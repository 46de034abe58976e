#include "evaluation/item_setting_logic.h"

#include "evaluation/combat_power.h"

namespace temset {

std::string ItemSettingLogic::GetCombatPower() { return CombatPower(itemSettingData, setOptionManager).GetCombatPower(); }

}  // namespace temset
