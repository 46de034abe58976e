/*
 * Tests base64url and the TS1 share code in both directions: settings written as codes must read
 * back, and broken codes must be refused with the right problem and message. Settings are compared
 * through their JSON text from WriteSettingJson, so whatever that writer puts out must survive the
 * trip. Good input comes from the golden file and from seeded random settings. Bad input is either
 * kGoodCode altered as text, or bytes packed by hand with Zlib and CodeOfBytes, which gives codes
 * that WriteShareCode is not asked to make.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>

#include "catalogue/item_dictionary.h"
#include "evaluation/slots.h"
#include "storage/base64url.h"
#include "storage/setting_json.h"
#include "storage/share_code.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

std::string Zlib(std::string_view bytes) {
  // compressBound is the worst case, so the buffer holds the result of any input, the empty one
  // included. compress2 takes size as the room there is and leaves in it the bytes it wrote.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                      static_cast<uLong>(bytes.size()), 9),
            Z_OK);
  // Without this cut the unused zero bytes would follow the stream, and bytes after the stream
  // make a code Damaged, as one of the rows below expects.
  packed.resize(size);
  return packed;
}

std::string CodeOfBytes(std::string_view packed) { return "TS1:" + EncodeBase64Url(packed); }

const std::string& GoldenText() {
  // The text is read on the first call, which happens before main, when kGoodCode is built; a
  // local static is ready then whatever the order of the globals.
  static const std::string text = testing::ReadFile(std::string(TEMSET_SOURCE_DIR) + "/tests/golden/new_setting.json");
  return text;
}

// A setting of catalogue items picked, enhanced and named at random; the same seed gives the same setting.
ItemSettingData RandomSetting(unsigned seed) {
  // Built once and shared by all seeds.
  static const ItemDictionary catalogue;
  std::mt19937 random(seed);
  // Gives 0 to below - 1, so pick(6) is 0 to 5. below must not be 0, since the remainder by zero
  // is undefined.
  const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  // Several names need care in JSON: a quote and a backslash, a tab and a line break, an invisible
  // zero-width space, and a character beyond U+FFFF that takes four bytes in UTF-8. The pick(6)
  // below must match the number of names.
  static const char* const kNames[] = {"보스용", "사냥용 2", "a\"b\\c", "탭\t줄\n끝", "\u200B", "𝄞 넓은 글자"};
  const std::string name = kNames[pick(6)] + std::to_string(seed);
  ItemSettingData data(name, static_cast<CharacterClassGroup>(1 + pick(6)), static_cast<CharacterClass>(1001 + pick(12)));
  const auto randomItem = [&](ItemType kind) {
    const std::vector<Item>* list = catalogue.itemListList[static_cast<std::size_t>(kind)];
    // A kind with an empty list gets a made-up item, because pick(0) would divide by zero.
    Item item = list->empty() ? Item(kind, "이름 없는 아이템") : (*list)[static_cast<std::size_t>(pick(static_cast<int>(list->size())))];
    item.starforce = pick(26);
    // Runs from -50 to 149, so negative numbers make the trip too.
    item.additionalSTR = pick(200) - 50;
    item.spellATK = pick(100);
    item.upPotentialGrade = static_cast<OptionGrade>(pick(5));
    item.upPotential[static_cast<std::size_t>(pick(3))] = Potential(PotentialOption::ATK, pick(13), PP::Percent);
    item.soul = pick(2) ? "위대한 카링의 소울" : "";
    if (pick(3) == 0) item.exceptionalOption = {Potential(PotentialOption::STR, pick(20), PP::Plus)};
    return item;
  };
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (pick(4) != 0) {
      // About one slot in four is left as the constructor made it. A kind beyond the catalogue's
      // lists is passed over, as randomItem uses the kind as an index into them.
      const ItemType kind = TypeFromIndex(static_cast<int>(slot));
      if (static_cast<std::size_t>(kind) < catalogue.itemListList.size()) data.items[slot] = randomItem(kind);
    }
  for (int n = pick(5); n > 0; --n) data.Inventory.push_back(randomItem(static_cast<ItemType>(pick(3))));
  data.plusStat.isReboot = pick(2) == 1;
  data.plusStat.Level = 100 + pick(201);
  for (int& s : data.plusStat.stats) s = pick(20001) - 10000;
  // Eighths are exact in binary, so a value such as 999 / 8 = 124.875 loses nothing when it is
  // written as decimal text and read again.
  data.plusStat.criDamage = static_cast<float>(pick(1000)) / 8.0f;
  CompleteForSave(data);
  return data;
}

TEST(Base64Url, EncodesTheStandardVectorsWithTheUrlAlphabetAndNoPadding) {
  // RFC 4648, section 10, without the "=" padding; the last row is "+/8=" in the standard alphabet.
  struct Vector {
    std::string bytes, text;
  };
  // Lengths 0 to 6 meet each remainder by three at least twice. In the last row FB FF is 11111011
  // 11111111, split into 111110, 111111 and 1111 filled up with 00: 62, 63 and 60, which are "-",
  // "_" and "8".
  for (const Vector& v : {Vector{"", ""}, Vector{"f", "Zg"}, Vector{"fo", "Zm8"}, Vector{"foo", "Zm9v"},
                          Vector{"foob", "Zm9vYg"}, Vector{"fooba", "Zm9vYmE"}, Vector{"foobar", "Zm9vYmFy"},
                          Vector{"\xFB\xFF", "-_8"}}) {
    EXPECT_EQ(EncodeBase64Url(v.bytes), v.text) << v.text;
    EXPECT_EQ(DecodeBase64Url(v.text), v.bytes) << v.text;
  }
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  // 256 bytes are 85 groups of three and one byte over, so this also ends in a partial group.
  EXPECT_EQ(DecodeBase64Url(EncodeBase64Url(every)), every);
  // Five characters leave one over, whose six bits cannot hold a byte. The others have a character
  // outside the alphabet; a space is refused here, though ReadShareCode takes codes broken up by
  // white space.
  for (const char* bad : {"Zm9vY", "Zm9v+g", "Zm9v/g", "Zm8=", "Zm 8"}) EXPECT_FALSE(DecodeBase64Url(bad)) << bad;
}

TEST(ShareCode, TheGoldenSettingFileComesBackByteForByte) {
  const auto golden = ReadSettingJson(GoldenText());
  ASSERT_TRUE(golden.data) << golden.error;
  const ShareCodeWritten written = WriteShareCode(*golden.data);
  ASSERT_TRUE(written.refusal.empty());
  EXPECT_TRUE(written.code.starts_with("TS1:"));
  const ShareCodeRead read = ReadShareCode(written.code);
  ASSERT_TRUE(read.data) << read.detail;
  // Comparing with the file's own text also requires the golden file to be laid out exactly as the
  // writer does it.
  EXPECT_EQ(WriteSettingJson(*read.data), GoldenText());
}

TEST(ShareCode, RandomSettingsComeBackWhateverTheChatDoesToTheirWhiteSpace) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const ItemSettingData setting = RandomSetting(seed);
    const std::string json = WriteSettingJson(setting);
    const std::string code = WriteShareCode(setting).code;
    // One line of the code's own characters.
    EXPECT_TRUE(std::all_of(code.begin() + 4, code.end(), [](char c) {
      // isalnum is undefined for a negative char, hence the cast.
      return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    })) << seed;
    std::string wrapped = "  \r\n";
    // Each seed breaks the code at another width, the prefix included: seed 1 gives lines of two
    // characters, "TS" then "1:", and seed 2 gives "TS1" and ":" plus two more with a space
    // between. Odd seeds use line breaks, even ones spaces.
    for (std::size_t at = 0; at < code.size(); at += 1 + seed) wrapped += code.substr(at, 1 + seed) + (seed % 2 ? "\n" : " ");
    for (const std::string& text : {code, wrapped + "\t"}) {
      const ShareCodeRead read = ReadShareCode(text);
      ASSERT_TRUE(read.data) << "seed " << seed << ": " << read.detail;
      EXPECT_EQ(WriteSettingJson(*read.data), json) << "seed " << seed;
    }
  }
}

// The field what becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BadCode {
  const char* what;
  std::string code;
  ShareCodeProblem problem;
  std::string message;
};
// gtest finds this through the argument's namespace and prints the short name instead of the
// struct's raw bytes.
void PrintTo(const BadCode& c, std::ostream* os) { *os << c.what; }

const std::string kGoodCode = WriteShareCode(*ReadSettingJson(GoldenText()).data).code;

// The code with its character at `at` (counted from the body's middle) replaced by another of the alphabet.
std::string Flipped(std::string code) {
  char& c = code[4 + (code.size() - 4) / 2];
  // The new character always differs and stays in the alphabet, and the length is kept, so the
  // base64 still decodes and the fault lies in the packed bytes.
  c = c == 'A' ? 'B' : 'A';
  return code;
}

// The body cut to `keep` characters, kept a length base64 can end at (not one past a multiple of four).
std::string Cut(std::size_t keep) {
  std::string code = kGoodCode.substr(0, 4 + keep);
  // With keep = 41 the remainder is 1, so 40 characters stay. The row one_past_a_quantum keeps all
  // 41 to try the other case.
  if ((code.size() - 4) % 4 == 1) code.pop_back();
  return code;
}

const std::string kFiveMegabytesOfSpaces(5u << 20, ' ');
// The golden document padded with spaces (still the same JSON) to exactly the most a code may unpack to.
const std::string kAtTheCap = GoldenText() + std::string(kMaxShareCodeJsonBytes - GoldenText().size(), ' ');

class BadShareCode : public ::testing::TestWithParam<BadCode> {};

TEST_P(BadShareCode, IsRefusedWithItsMessage) {
  const ShareCodeRead read = ReadShareCode(GetParam().code);
  EXPECT_FALSE(read.data);
  EXPECT_EQ(read.problem, GetParam().problem);
  EXPECT_EQ(read.message, GetParam().message);
  // The message in the result and the one looked up from the problem must agree.
  EXPECT_EQ(ShareCodeMessage(read.problem), GetParam().message);
}

// The messages are spelled out here, so a change of wording in ShareCodeMessage fails these tests.
const std::string kEmpty = "템셋팅 코드를 붙여 넣으시오.";
const std::string kForeign = "템셋팅 코드가 아닙니다. TS1: 로 시작하는 코드를 붙여 넣으시오.";
const std::string kOtherVersion = "이 버전에서 읽을 수 없는 템셋팅 코드입니다. TS1: 코드만 읽습니다.";
const std::string kTruncated = "템셋팅 코드가 잘렸습니다. 코드를 끝까지 복사해 붙여 넣으시오.";
const std::string kDamaged = "템셋팅 코드가 손상되었습니다.";
const std::string kOversized = "템셋팅 코드가 너무 큽니다. 풀었을 때 4 MB까지만 읽습니다.";
const std::string kNotASetting = "템셋팅 코드 속의 템셋팅을 읽을 수 없습니다.";

// The rows also fix which problem wins. TS2: and TS10: are other versions, but a missing colon or
// a lower-case prefix is Foreign. The overlong text has 8,388,609 characters, one past a multiple
// of four, yet must be Oversized and not Truncated. An empty text that was properly packed unpacks
// well and fails only as JSON, so it is NotASetting.
INSTANTIATE_TEST_SUITE_P(
    Codes, BadShareCode,
    ::testing::Values(
        BadCode{"nothing", "", ShareCodeProblem::Empty, kEmpty},
        BadCode{"only_white_space", " \r\n\t", ShareCodeProblem::Empty, kEmpty},
        BadCode{"a_link", "https://example.com/build?id=3", ShareCodeProblem::Foreign, kForeign},
        BadCode{"the_file_itself", GoldenText(), ShareCodeProblem::Foreign, kForeign},
        BadCode{"lower_case_prefix", "ts1:" + kGoodCode.substr(4), ShareCodeProblem::Foreign, kForeign},
        BadCode{"prefix_without_colon", "TS1" + kGoodCode.substr(4), ShareCodeProblem::Foreign, kForeign},
        BadCode{"version_2", "TS2:" + kGoodCode.substr(4), ShareCodeProblem::OtherVersion, kOtherVersion},
        BadCode{"version_10", "TS10:" + kGoodCode.substr(4), ShareCodeProblem::OtherVersion, kOtherVersion},
        BadCode{"prefix_only", "TS1:", ShareCodeProblem::Truncated, kTruncated},
        BadCode{"cut_in_the_middle", Cut((kGoodCode.size() - 4) / 2), ShareCodeProblem::Truncated, kTruncated},
        BadCode{"last_character_lost", kGoodCode.substr(0, kGoodCode.size() - 1), ShareCodeProblem::Truncated,
                kTruncated},
        BadCode{"one_past_a_quantum", kGoodCode.substr(0, 4 + 41), ShareCodeProblem::Truncated, kTruncated},
        BadCode{"character_changed", Flipped(kGoodCode), ShareCodeProblem::Damaged, kDamaged},
        BadCode{"standard_alphabet", kGoodCode + "+/", ShareCodeProblem::Damaged, kDamaged},
        BadCode{"hangul_inside", kGoodCode.substr(0, 10) + "한" + kGoodCode.substr(10), ShareCodeProblem::Damaged,
                kDamaged},
        BadCode{"bytes_after_the_stream", CodeOfBytes(Zlib(GoldenText()) + "xyz"), ShareCodeProblem::Damaged,
                kDamaged},
        BadCode{"raw_deflate_without_header", CodeOfBytes(Zlib(GoldenText()).substr(2)), ShareCodeProblem::Damaged,
                kDamaged},
        BadCode{"not_compressed", CodeOfBytes(GoldenText()), ShareCodeProblem::Damaged, kDamaged},
        // 5 MiB of spaces pack into a few kilobytes: refused when unpacking passes 4 MiB, not after.
        BadCode{"unpacks_past_the_cap", CodeOfBytes(Zlib(kFiveMegabytesOfSpaces)), ShareCodeProblem::Oversized,
                kOversized},
        BadCode{"one_byte_past_the_cap", CodeOfBytes(Zlib(kAtTheCap + " ")), ShareCodeProblem::Oversized, kOversized},
        BadCode{"text_longer_than_any_code", "TS1:" + std::string(8u << 20, 'A') + "A", ShareCodeProblem::Oversized,
                kOversized},
        BadCode{"json_of_something_else", CodeOfBytes(Zlib(R"({"theme": "dark"})")), ShareCodeProblem::NotASetting,
                kNotASetting},
        BadCode{"not_json", CodeOfBytes(Zlib("템셋팅")), ShareCodeProblem::NotASetting, kNotASetting},
        BadCode{"nothing_packed", CodeOfBytes(Zlib("")), ShareCodeProblem::NotASetting, kNotASetting},
        BadCode{"member_of_the_wrong_type",
                CodeOfBytes(Zlib(R"({"settingName": "a", "plusStat": {"Level": "높음"}})")),
                ShareCodeProblem::NotASetting, kNotASetting}),
    [](const ::testing::TestParamInfo<BadCode>& info) { return std::string(info.param.what); });

TEST(ShareCode, ASettingAtTheCapReadsAndTheReaderGivesItsReason) {
  // The cap is inclusive; the row one_byte_past_the_cap holds the other side of it.
  const ShareCodeRead atCap = ReadShareCode(CodeOfBytes(Zlib(kAtTheCap)));
  ASSERT_TRUE(atCap.data) << atCap.detail;
  EXPECT_EQ(WriteSettingJson(*atCap.data), GoldenText());

  const ShareCodeRead wrongType = ReadShareCode(CodeOfBytes(Zlib(R"({"settingName": 7})")));
  // The detail names the member and the reason, while the message stays the general one for
  // NotASetting.
  EXPECT_EQ(wrongType.detail, "settingName: The JSON element does not have the requested type.");
}

TEST(ShareCode, ASettingTooLargeToReadBackGetsNoCode) {
  ItemSettingData setting = RandomSetting(7);
  // Spares of one item: the second and every later one add the same bytes.
  setting.Inventory = {setting.items[0]};
  const std::size_t one = WriteSettingJson(setting).size();
  setting.Inventory.push_back(setting.items[0]);
  const std::size_t perItem = WriteSettingJson(setting).size() - one;
  // With n items the size is one + (n - 1) * perItem. Say the cap were 4000, one 1000 and perItem
  // 300: the division gives 10, so 12 items take 4300, just over, and 11 take 4000, which fits.
  setting.Inventory.resize((kMaxShareCodeJsonBytes - one) / perItem + 2, setting.items[0]);
  ASSERT_GT(WriteSettingJson(setting).size(), kMaxShareCodeJsonBytes);
  // The cap counts the JSON before packing; these repeated items would pack very small and are
  // still refused.
  const ShareCodeWritten written = WriteShareCode(setting);
  EXPECT_EQ(written.code, "");
  EXPECT_EQ(written.refusal, "템셋팅이 너무 커서 코드로 만들 수 없습니다. 4 MB까지만 됩니다.");

  // One item fewer is within the cap, and its code reads back.
  setting.Inventory.pop_back();
  ASSERT_LE(WriteSettingJson(setting).size(), kMaxShareCodeJsonBytes);
  const ShareCodeRead read = ReadShareCode(WriteShareCode(setting).code);
  ASSERT_TRUE(read.data) << read.detail;
  EXPECT_EQ(read.data->Inventory.size(), setting.Inventory.size());
}

}  // namespace
}  // namespace temset
