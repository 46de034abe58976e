// The level and extra-stat fields: reading them, applying them, and asking before typed changes are lost.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "evaluation/setting_changes.h"
#include "screens/item_setting_ui.h"

namespace temset {
namespace {

constexpr std::string_view kNotANumberMessage = "숫자만 입력할 수 있습니다.";
constexpr std::string_view kAppliedMessage = "레벨 및 추가 스탯이 적용되었습니다.";
constexpr int kMinLevel = 100, kMaxLevel = 300;

std::string TooLargeMessage(std::string_view field) { return std::string(field) + " 값이 너무 큽니다."; }
std::string TooSmallMessage(std::string_view field) { return std::string(field) + " 값이 너무 작습니다."; }

// Empty is `empty`; otherwise the number, or the message about the field.
std::variant<int, std::string> ReadField(const InputField& field, int empty, std::string_view caption) {
  if (field.text().empty()) return empty;
  const WholeNumber n = ReadWholeNumber(field.text());
  switch (n.problem) {
    case WholeNumber::Problem::None: return n.value;
    case WholeNumber::Problem::TooLarge: return TooLargeMessage(caption);
    case WholeNumber::Problem::TooSmall: return TooSmallMessage(caption);
    case WholeNumber::Problem::NotANumber: break;
  }
  return std::string(kNotANumberMessage);
}

// Critical damage: empty is 0, else a decimal number a float holds. Digits too small for a float read
// as 0; too large ones are named.
std::variant<float, std::string> ReadCriDamage(const std::string& text) {
  if (text.empty()) return 0.0f;
  float value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range && stop == end) {
    const bool negative = text.front() == '-';
    const std::string_view whole = std::string_view(text).substr(0, text.find('.'));
    if (whole.find_first_of("123456789") == std::string_view::npos) return negative ? -0.0f : 0.0f;
    return negative ? TooSmallMessage(kCriDamageCaption) : TooLargeMessage(kCriDamageCaption);
  }
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::string(kNotANumberMessage);
  return value;
}

bool SamePlusStat(const PlusStat& a, const PlusStat& b) {
  return a.isReboot == b.isReboot && a.Level == b.Level && a.stats == b.stats && a.criDamage == b.criDamage;
}

}  // namespace

WholeNumber ReadWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  WholeNumber n;
  if (text.empty()) return n;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, n.value);
  if (stop != end) return n;
  if (ec == std::errc::result_out_of_range)
    n.problem = text.front() == '-' ? WholeNumber::Problem::TooSmall : WholeNumber::Problem::TooLarge;
  else if (ec == std::errc())
    n.problem = WholeNumber::Problem::None;
  return n;
}

void ItemSettingUI::OnLevelFieldEndEdit(InputField& inputField) {
  if (inputField.text().empty()) return;
  const WholeNumber level = ReadWholeNumber(inputField.text());
  switch (level.problem) {
    case WholeNumber::Problem::None:
      inputField.SetTextWithoutNotify(std::to_string(std::clamp(level.value, kMinLevel, kMaxLevel)));
      return;
    // Beyond the int range is beyond the clamp too.
    case WholeNumber::Problem::TooLarge: inputField.SetTextWithoutNotify(std::to_string(kMaxLevel)); return;
    case WholeNumber::Problem::TooSmall: inputField.SetTextWithoutNotify(std::to_string(kMinLevel)); return;
    case WholeNumber::Problem::NotANumber: break;
  }
  PopUp(kNotANumberMessage);
  inputField.SetTextWithoutNotify(std::to_string(itemSettingLogic.GetItemSettingData().plusStat.Level));
}

std::variant<PlusStat, std::string> ItemSettingUI::ReadPlusStats() const {
  PlusStat plus;
  plus.isReboot = w_.rebootToggle.isOn();
  auto level = ReadField(w_.level_text, 260, kLevelCaption);
  if (auto* message = std::get_if<std::string>(&level)) return std::move(*message);
  plus.Level = std::get<int>(level);
  for (std::size_t i = 0; i < plus.stats.size(); ++i) {
    auto v = ReadField(w_.plusStat_texts[i], 0, kPlusStatCaptions[i]);
    if (auto* message = std::get_if<std::string>(&v)) return std::move(*message);
    plus.stats[i] = std::get<int>(v);
  }
  auto criDamage = ReadCriDamage(w_.criDamage_text.text());
  if (auto* message = std::get_if<std::string>(&criDamage)) return std::move(*message);
  plus.criDamage = std::get<float>(criDamage);
  return plus;
}

bool ItemSettingUI::SetPlusStats() {
  // Every field is read first: one that cannot be read changes nothing at all.
  const auto read = ReadPlusStats();
  if (const auto* message = std::get_if<std::string>(&read)) {
    PopUp(*message);
    return false;
  }
  const PlusStat plus = std::get<PlusStat>(read);
  const auto apply = [&](ItemSettingData& data) {
    data.plusStat = plus;
    return true;
  };
  return SettingChanges(itemSettingLogic, fileManager, *this, popUps_).Apply(apply, {}, kAppliedMessage);
}

bool ItemSettingUI::PlusStatsChanged() const {
  const auto read = ReadPlusStats();
  const auto* plus = std::get_if<PlusStat>(&read);
  return plus == nullptr || !SamePlusStat(*plus, itemSettingLogic.GetItemSettingData().plusStat);
}

bool ItemSettingUI::AskBeforeLeaving() {
  if (!w_.itemSettingCanvas->shown() || w_.plusStatsQuestion->shown() || !PlusStatsChanged()) return false;
  panelStack_.PushAndSetTrue(w_.plusStatsQuestion);
  return true;
}

void ItemSettingUI::ApplyPlusStatsAndLeave() {
  if (!w_.plusStatsQuestion->shown()) return;
  panelStack_.PopAndSetFalse();
  // A field that cannot be read keeps the setting open, with the message saying which.
  if (SetPlusStats()) Close(w_.itemSettingCanvas);
}

void ItemSettingUI::LeaveWithoutPlusStats() {
  if (!w_.plusStatsQuestion->shown()) return;
  panelStack_.PopAndSetFalse();
  SetPlusStatTexts();
  Close(w_.itemSettingCanvas);
}

void ItemSettingUI::ShowInventoryEntry(std::size_t index) {
  // Told again even for the same entry, so that a second add of the same place still shows it.
  w_.inventoryAdded.SetText("");
  w_.inventoryAdded.SetText(std::to_string(index));
}

}  // namespace temset
