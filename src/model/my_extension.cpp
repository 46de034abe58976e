#include "model/my_extension.h"

#include <array>

#include "model/enum_names.h"

namespace temset {
namespace {

constexpr std::string_view kNull = "NULL";

template <std::size_t N>
std::string_view FromTable(const std::array<std::string_view, N>& table, long long index) {
  if (index < 0 || index >= static_cast<long long>(N)) return kNull;
  return table[static_cast<std::size_t>(index)];
}

constexpr std::array<std::string_view, 26> kItemTypeNames{
    "반지",   "포켓 아이템", "펜던트", "무기",     "벨트",     "모자",   "얼굴장식",
    "눈장식", "상의",        "하의",   "신발",     "귀고리",   "어깨장식", "장갑",
    "안드로이드", "엠블렘",  "뱃지",   "훈장",     "보조무기", "망토",   "기계심장",
    "블레이드", "라피스",    "방패",   "한벌옷",   "보조무기",
};

constexpr std::array<std::string_view, 7> kGroupNames{
    "공용", "전사", "마법사", "궁수", "도적", "해적", "제논(도적/해적)",
};

constexpr std::array<std::string_view, 5> kGradeNames{
    "잠재능력 없음", "레어", "에픽", "유니크", "레전더리",
};

constexpr std::array<std::string_view, 30> kSetNames{
    "NULL",
    "보스 장신구 세트",
    "여명의 보스 세트",
    "칠흑의 보스 세트",
    "칠요 세트",
    "마이스터 세트",
    "임모탈 히어로 세트",
    "임모탈 마이스터 히어로 세트",
    "이터널 히어로 세트",
    "이터널 마이스터 히어로 세트",
    "루타비스 세트(전사)",
    "루타비스 세트(마법사)",
    "루타비스 세트(궁수)",
    "루타비스 세트(도적)",
    "루타비스 세트(해적)",
    "앱솔랩스 세트(전사)",
    "앱솔랩스 세트(마법사)",
    "앱솔랩스 세트(궁수)",
    "앱솔랩스 세트(도적)",
    "앱솔랩스 세트(해적)",
    "아케인셰이드 세트(전사)",
    "아케인셰이드 세트(마법사)",
    "아케인셰이드 세트(궁수)",
    "아케인셰이드 세트(도적)",
    "아케인셰이드 세트(해적)",
    "에테르넬 세트(전사)",
    "에테르넬 세트(마법사)",
    "에테르넬 세트(궁수)",
    "에테르넬 세트(도적)",
    "에테르넬 세트(해적)",
};

}  // namespace

std::string_view MyExtension::ToFriendlyString(ItemType value) {
  return FromTable(kItemTypeNames, static_cast<int>(value));
}

std::string_view MyExtension::ToFriendlyString(CharacterClassGroup value) {
  return FromTable(kGroupNames, static_cast<int>(value));
}

std::string_view MyExtension::ToFriendlyString(CharacterClass value) {
  for (const auto& row : kCharacterClassMembers)
    if (row.value == value) return row.displayName;
  return kNull;
}

std::string_view MyExtension::ToFriendlyString(OptionGrade value) {
  return FromTable(kGradeNames, static_cast<int>(value));
}

std::string_view MyExtension::ToFriendlyString(SetName value) {
  return FromTable(kSetNames, static_cast<long long>(static_cast<std::int32_t>(value)));
}

}  // namespace temset
