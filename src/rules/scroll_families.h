#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/item.h"
#include "rules/scroll_gain.h"

// The scroll catalogue beside the graded scrolls: the families of the family chooser, the option lists and
// gains of the fixed-amount families, the Yggdrasil amounts, the exclusive scrolls by item name, the lucky
// item sets, the chaos scroll's changes and the fourth-scroll bonus.
namespace temset {

// The option numbers of the family chooser.
enum class ScrollFamily : int {
  None = 0,
  Grade1,
  Grade2,
  Grade3,
  Grade4,
  Chaos,
  AccessoryAttack,
  ArmourAttack,
  Yggdrasil,
  Earring,
  WeaponAttack,
  Reset,
  Exclusive,
  Lucky,
};
inline constexpr int kScrollFamilyCount = 14;

// The labels of the family chooser, option k for family k.
inline constexpr std::array<std::string_view, kScrollFamilyCount> kScrollFamilyLabels{
    "주문서 선택",          "15% 주문서",          "30% 주문서",       "70% 주문서",    "100% 주문서",
    "혼돈의 주문서",        "악세서리 공격력 주문서", "방어구 공격력 주문서", "이그드라실 주문서", "귀고리 지력 주문서",
    "무기 공격력 주문서",   "주문서작 초기화",      "전용 주문서",      "럭키 아이템 주문서",
};

// One option of a fixed-amount family: its label in the option chooser and what it adds.
struct ScrollOption {
  std::string_view label;
  ScrollGain gain;
};

inline constexpr std::array<ScrollOption, 10> kAccessoryAttackOptions{{
    {"공 +1", {.ATK = 1}},   {"공 +2", {.ATK = 2}},   {"공 +3", {.ATK = 3}},   {"공 +4", {.ATK = 4}},
    {"공 +5", {.ATK = 5}},   {"마력 +1", {.MAG = 1}}, {"마력 +2", {.MAG = 2}}, {"마력 +3", {.MAG = 3}},
    {"마력 +4", {.MAG = 4}}, {"마력 +5", {.MAG = 5}},
}};
inline constexpr std::array<ScrollOption, 6> kArmourAttackOptions{{
    {"공격력 +1", {.ATK = 1}}, {"공격력 +2", {.ATK = 2}}, {"공격력 +3", {.ATK = 3}},
    {"마력 +1", {.MAG = 1}},   {"마력 +2", {.MAG = 2}},   {"마력 +3", {.MAG = 3}},
}};
inline constexpr std::array<ScrollOption, 1> kEarringOptions{{{"마력 +5, INT +3", {.MAG = 5, .INT = 3}}}};
inline constexpr std::array<ScrollOption, 6> kWeaponAttackOptions{{
    {"공격력 +9", {.ATK = 9}}, {"공격력 +10", {.ATK = 10}}, {"공격력 +11", {.ATK = 11}},
    {"마력 +9", {.MAG = 9}},   {"마력 +10", {.MAG = 10}},   {"마력 +11", {.MAG = 11}},
}};

// The Yggdrasil scroll: one of four stats, by an amount of 5 to 15 (amount option a gives a + 5).
inline constexpr std::array<ScrollStat, 4> kYggdrasilStats{ScrollStat::STR, ScrollStat::DEX, ScrollStat::INT,
                                                           ScrollStat::LUK};
inline constexpr int kYggdrasilLowest = 5;
inline constexpr int kYggdrasilAmounts = 11;
inline constexpr int kYggdrasilLevel = 120;
std::vector<std::string> YggdrasilAmountLabels();
// Empty when the options name no stat and amount of the scroll.
std::optional<ScrollGain> YggdrasilGain(int statOption, int amountOption);

// The scrolls made for one item, chosen by the item's name.
enum class ExclusiveSlots : std::uint8_t {
  ExactlyThreeLeft,  // only on a fresh item with its three slots
  AnyLeft,
};
struct ExclusiveScroll {
  std::string_view name;
  ExclusiveSlots slotRule;
  ScrollGain gain;
};
inline constexpr std::array<ExclusiveScroll, 3> kExclusiveScrolls{{
    {"혼테일의 목걸이", ExclusiveSlots::ExactlyThreeLeft, AllStats(15, 750)},
    {"카오스 혼테일의 목걸이", ExclusiveSlots::ExactlyThreeLeft, AllStats(15, 750)},
    {"도미네이터 펜던트", ExclusiveSlots::AnyLeft,
     {.ATK = 3, .MAG = 3, .STR = 3, .DEX = 3, .INT = 3, .LUK = 3, .MaxHP = 40, .MaxMP = 40}},
}};
const ExclusiveScroll* ExclusiveScrollOf(const Item& item);
inline constexpr std::string_view kExclusiveThreeOnlyText = "알작은 업그레이드 횟수 3일 때만 가능합니다.";
inline constexpr std::string_view kNoExclusiveText = "전용 주문서가 존재하지 않습니다.";

// The lucky item scroll: option k puts a Zero weapon into set k's warrior set; option 0 asks for a set.
struct LuckySet {
  std::string_view label;
  SetName set;  // NULL_ for the prompt
  std::string_view text;
};
inline constexpr std::array<LuckySet, 4> kLuckySets{{
    {"세트를 선택하세요", SetName::NULL_, ""},
    {"-루타비스(전사) 럭키 아이템 주문서", SetName::Rootabis_Warrior, "제로의 무기를 루타비스 전사세트에 포함시킨다."},
    {"-앱솔랩스 럭키아이템 주문서", SetName::Absolute_Warrior, "제로의 무기를 앱솔랩스 전사세트에 포함시킨다."},
    {"-아케인셰이드 럭키아이템 주문서", SetName::Arcane_Warrior, "제로의 무기를 아케인셰이드 전사세트에 포함시킨다."},
}};
inline constexpr std::string_view kLuckyOnlyText =
    "※ 제로 무기인 라즐리(라피스 X)만 가능합니다. 또한 제네시스 라즐리도 불가합니다.";
// A Zero weapon other than the Genesis one.
bool TakesLuckyScroll(const Item& item);

// The chaos scroll: option v of a stat's chooser changes it by v up to 6 and by 6 − v from 7 on (−1 … −6);
// max HP and max MP change ten times as much.
inline constexpr int kChaosOptions = 13;
int ChaosChange(ScrollStat stat, int option);
// "+0" … "+6", "-1" … "-6".
std::vector<std::string> ChaosOptionLabels();

// The fourth-scroll bonus: armour that has used exactly three upgrades also gets 1 attack by its class
// group with a graded scroll (magicians magic attack, every-class items both, others attack).
bool CheckSpellBonus(const Item& item);
ScrollGain SpellBonusGain(const Item& item);

inline constexpr std::string_view kResetText = "주문서작 초기화\n(성장 스텟은 초기화되지 않습니다.)";
inline constexpr std::string_view kNoSlotsText = "주문서 작이 불가능한 장비입니다.";
inline constexpr std::string_view kSlotsLeftText = "남은 업그레이드 가능 횟수 : ";
inline constexpr std::string_view kSpellAppliedMessage = "주문서가 적용되었습니다.";

// Why the family refuses the item, as its pop-up says; empty when it takes it.
std::string_view ScrollRefusal(ScrollFamily family, const Item& item);

}  // namespace temset
