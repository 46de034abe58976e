#pragma once

#include <array>
#include <string_view>

// The fixed texts of the item detail panel; the screen's composition root hands them to the front end.
namespace temset {

// The options of the enhancement selector; option k opens enhancement panel k (0 opens none).
inline constexpr std::array<std::string_view, 8> kEnforceOptionTexts{
    "강화 선택", "추가 옵션", "주문서", "스타포스", "잠재능력", "익셉셔널", "소울", "성장",
};

// The star marks beside the star count (tools/make_item_pictures draws them).
inline constexpr std::string_view kStarForceMarkSpritePath = "Image/StarForceMark";
inline constexpr std::string_view kAmazingMarkSpritePath = "Image/AmazingMark";

// The option of the enhancement selector that opens the scroll panel.
inline constexpr int kSpellOption = 2;
// The option of the enhancement selector that opens the star panel.
inline constexpr int kStarForceOption = 3;
// The option that opens the potential panel.
inline constexpr int kCubeOption = 4;
// The options that open the exceptional, soul and growth panels.
inline constexpr int kExceptionalOption = 5;
inline constexpr int kSoulOption = 6;
inline constexpr int kGrowthOption = 7;

inline constexpr std::string_view kClassGroupMismatchMessage = "직업군이 일치하지 않습니다.";
// An item of a kind without an equipment slot (only a file can hold one).
inline constexpr std::string_view kNoSlotMessage = "장착할 수 있는 슬롯이 없는 아이템입니다.";

}  // namespace temset
