#pragma once

#include <array>
#include <string_view>

// The fixed texts of the item detail panel; the screen's composition root hands them to the front end.
namespace temset {

// Captions of rows 0 to 22; rows 23 and 24 (the potential headings) are written per item.
inline constexpr std::array<std::string_view, 23> kItemInfoRowCaptions{
    "직업군",
    "분류",
    "요구 레벨",
    "STR",
    "DEX",
    "INT",
    "LUK",
    "최대 HP",
    "최대 MP",
    "최대 HP",  // row 9: the percent part
    "최대 MP",  // row 10: the percent part
    "방어력",
    "공격력",
    "마력",
    "보스 몬스터 공격 시 데미지",
    "몬스터 방어율 무시",
    "올스탯",
    "데미지",
    "아케인포스",
    "크리티컬 확률",
    "크리티컬 데미지",
    "업그레이드 가능 횟수",
    "교환",
};

// The options of the enhancement selector; option k opens enhancement panel k (0 opens none).
inline constexpr std::array<std::string_view, 8> kEnforceOptionTexts{
    "강화 선택", "추가옵션", "주문서", "스타포스", "잠재능력", "익셉셔널", "소울", "성장",
};

// What the panels of options 2 to 7 say until their enhancement can be made here.
inline constexpr std::array<std::string_view, 6> kNotYetTexts{
    "주문서 강화는 아직 준비 중입니다.",     "스타포스 강화는 아직 준비 중입니다.",
    "잠재능력 재설정은 아직 준비 중입니다.", "익셉셔널 강화는 아직 준비 중입니다.",
    "소울 장착은 아직 준비 중입니다.",       "아이템 성장은 아직 준비 중입니다.",
};

inline constexpr std::string_view kClassGroupMismatchMessage = "직업군이 일치하지 않습니다.";
// An item of a kind without an equipment slot (only a file can hold one).
inline constexpr std::string_view kNoSlotMessage = "장착할 수 있는 슬롯이 없는 아이템입니다.";

}  // namespace temset
