// The reader takes the writer's own layout in one pass and leaves every other text to the general
// JSON reader. These cases sit at the border: valid texts just outside the layout, texts that keep
// the layout but are not JSON or not a setting, and values whose reading must not depend on the path.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "storage/setting_json.h"
#include "storage/setting_json_layout_reader.h"

namespace temset {
namespace {

ItemSettingData Setting() {
  ItemSettingData data("레이아웃", CharacterClassGroup::Warrior, CharacterClass::Hero);
  data.items[0] = Item(ItemType::Ring, "반지 \"하나\"");
  data.items[0].upPotential = {Potential(PotentialOption::ATK, 12, PP::Percent),
                               Potential(PotentialOption::BossATK, 40, PP::Percent),
                               Potential(PotentialOption::IgnoreDF, 30, PP::Percent)};
  data.items[0].exceptionalOption = {Potential(PotentialOption::STR, 15, PP::Plus)};
  data.Inventory = {Item(ItemType::Belt, "벨트")};
  data.plusStat.Level = 275;
  data.plusStat.criDamage = 12.5f;
  CompleteForSave(data);
  return data;
}

const std::string kText = WriteSettingJson(Setting());

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) return "(" + from + " is not in the text)";
  return text.replace(at, from.size(), to);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

struct Variant {
  const char* what;
  std::string text;
};

std::string Name(const ::testing::TestParamInfo<Variant>& info) { return info.param.what; }
void PrintTo(const Variant& v, std::ostream* os) { *os << v.what; }

class OtherLayout : public ::testing::TestWithParam<Variant> {};

TEST_P(OtherLayout, ReadsToTheSameRecord) {
  const auto read = ReadSettingJson(GetParam().text);
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(WriteSettingJson(*read.data), kText);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OtherLayout,
    ::testing::Values(
        Variant{"crlf", ReplaceAll(kText, "\n", "\r\n")}, Variant{"tabs", ReplaceAll(kText, "    ", "\t")},
        Variant{"no_final_newline", kText.substr(0, kText.size() - 1)}, Variant{"leading_space", " " + kText},
        Variant{"escaped_key", Replace(kText, "\"settingName\"", "\"setting\\u004eame\"")},
        Variant{"unicode_escape", Replace(kText, "반지 ", "반지\\u0020")},
        Variant{"hangul_as_escapes", Replace(kText, "\"벨트\"", "\"\\ubca8\\ud2b8\"")},
        Variant{"exponent", Replace(kText, "\"criDamage\": 12.5", "\"criDamage\": 1.25e1")},
        Variant{"extra_member",
                Replace(kText, "{\n    \"settingName\"", "{\n    \"extra\": [1, {\"a\": null}],\n    \"settingName\"")},
        Variant{"members_swapped", Replace(kText, "\"charaacterClassGroup\": 1,\n    \"charaacterClass\": 1001,",
                                           "\"charaacterClass\": 1001,\n    \"charaacterClassGroup\": 1,")}),
    Name);

class NearLayout : public ::testing::TestWithParam<Variant> {};

TEST_P(NearLayout, IsRefusedWithAReason) {
  const auto read = ReadSettingJson(GetParam().text);
  EXPECT_FALSE(read.data);
  EXPECT_FALSE(read.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NearLayout,
    ::testing::Values(Variant{"leading_zero", Replace(kText, "\"Level\": 275", "\"Level\": 0275")},
                      Variant{"int_with_fraction", Replace(kText, "\"Level\": 275", "\"Level\": 275.0")},
                      Variant{"int_beyond_64_bits",
                              Replace(kText, "\"Level\": 275", "\"Level\": 18446744073709551616")},
                      Variant{"missing_comma", Replace(kText, "\"Level\": 275,", "\"Level\": 275")},
                      Variant{"raw_control_character", Replace(kText, "반지 ", "반지\x01")},
                      Variant{"unknown_escape", Replace(kText, "반지 ", "반지\\x")},
                      Variant{"lone_surrogate", Replace(kText, "반지 ", "반지\\ud800")},
                      Variant{"overlong_utf8", Replace(kText, "반지 ", "반지\xc0\xa0")},
                      Variant{"stray_utf8_byte", Replace(kText, "벨트", "벨\xff트")},
                      Variant{"float_beyond_double", Replace(kText, "\"criDamage\": 12.5", "\"criDamage\": 1e400")},
                      Variant{"text_after_the_object", kText + "x"},
                      Variant{"unknown_member_not_json", Replace(kText, "{\n    \"settingName\"",
                                                                 "{\n    \"x\": [1, tru],\n    \"settingName\"")}),
    Name);

struct Number {
  const char* text;
  float value;
};

// As JSON numbers: one without fraction or exponent is an integer (so "-0" is 0, not -0.0); others are
// rounded to the nearest double first.
TEST(SettingFileNumbers, AFloatMemberReadsTheNumberAsWritten) {
  for (const Number& n : {Number{"12.5", 12.5f}, Number{"7", 7.0f}, Number{"-0", 0.0f}, Number{"-0.0", -0.0f},
                          Number{"1e-400", 0.0f}, Number{"-2.5E-3", -0.0025f}, Number{"3.4e38", 3.4e38f}}) {
    const auto read = ReadSettingJson(Replace(kText, "\"criDamage\": 12.5", std::string("\"criDamage\": ") + n.text));
    ASSERT_TRUE(read.data) << n.text << ": " << read.error;
    const float got = read.data->plusStat.criDamage;
    EXPECT_EQ(got, n.value) << n.text;
    EXPECT_EQ(std::signbit(got), std::signbit(n.value)) << n.text;
  }
}

TEST(SettingFileNumbers, EveryControlCharacterSurvivesTheRoundTrip) {
  ItemSettingData data = Setting();
  std::string name(1, '\0');
  for (char c = 1; c < 0x20; ++c) name += c;
  name += "\"\\\x7f 한글";
  data.settingName = name;
  data.items[0].soul = name;
  const auto read = ReadSettingJson(WriteSettingJson(data));
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(read.data->settingName, name);
  EXPECT_EQ(read.data->items[0].soul, name);
}

// Edited copies of a file must come out the same on either path: the one-pass reader may take a text
// only when the general reader takes it too, with the same record. The general reader has no entry of
// its own: it reads what the one-pass reader refuses, and a space after the last line is still the same
// JSON but no longer our layout, so ReadSettingJson of text + " " is the general reader's answer for text
// (checked on every text).
TEST(SettingFileLayout, EditedTextsReadAsTheGeneralReaderReadsThem) {
  static const char* const kPieces[] = {"0",          "00",      "-0",   "01",   "1.5",      "1e5",  "1e400",
                                        "2147483648", "256",     "-129", "\xff", "\xc0\xa0", "\\x",  "\\u0041",
                                        "\\u001f",    "\\ud800", "\"",   "\\",   ",",        "}",    "]",
                                        "\n",         " ",       "true", "tru",  "null",     "\x01", "\x7f"};
  // Numbers the layout may or may not take in the place of one digit of a value.
  static const char* const kNumbers[] = {"00",        "-0",  "01",         "-",           "1.5",
                                         "1e5",       "-1",  "2147483648", "-2147483649", "10000001",
                                         "-10000000", "256", "-129",       "4294967295",  "65"};
  std::mt19937 random(20240601);
  int accepted = 0, layoutTaken = 0;
  for (int round = 0; round < 800; ++round) {
    std::string text = kText;
    const std::size_t at = random() % text.size();
    const std::size_t digit = text.find_first_of("0123456789", at);
    switch (random() % 6) {
      case 0:
        text[at] = static_cast<char>(random() % 256);
        break;
      case 1:
        text.erase(at, 1 + random() % 3);
        break;
      case 2:
        text.insert(at, kPieces[random() % std::size(kPieces)]);
        break;
      case 3:
        text.replace(at, 1, kPieces[random() % std::size(kPieces)]);
        break;
      // Edits of a value keep the layout, so they reach the one-pass reader.
      case 4:
        if (digit != std::string::npos) text[digit] = static_cast<char>('0' + random() % 10);
        break;
      default:
        if (digit != std::string::npos) text.replace(digit, 1, kNumbers[random() % std::size(kNumbers)]);
    }
    ItemSettingData onePass, scratch;
    const bool taken = setting_json::ReadOurLayout(text, onePass);
    ASSERT_FALSE(setting_json::ReadOurLayout(text + " ", scratch)) << text;
    const auto general = ReadSettingJson(text + " ");
    if (taken) {
      ++layoutTaken;
      ASSERT_TRUE(general.data) << general.error << "\n" << text;
      CompleteForSave(onePass);
      ASSERT_EQ(WriteSettingJson(onePass), WriteSettingJson(*general.data)) << text;
    }
    // And the public reader, whichever path it takes, answers as the general reader does.
    const auto read = ReadSettingJson(text);
    ASSERT_EQ(read.data.has_value(), general.data.has_value()) << text;
    ASSERT_EQ(read.error, general.error) << text;
    if (!read.data) continue;
    ++accepted;
    ASSERT_EQ(WriteSettingJson(*read.data), WriteSettingJson(*general.data)) << text;
  }
  // Both kinds of edit occur: some keep the text a setting, most do not; and the one-pass reader itself
  // takes many of the edited texts, so the comparison above is not empty.
  EXPECT_GT(accepted, 40);
  EXPECT_LT(accepted, 760);
  EXPECT_GT(layoutTaken, 40);
}

}  // namespace
}  // namespace temset
