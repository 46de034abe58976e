// The small text helpers every outside text passes through: UTF-8 decoding, colour tags, terminal
// width, setting names and whole numbers typed in.
#include <string>

#include "cli_commands.h"
#include "fuzz_support.h"
#include "platform/rich_text.h"
#include "platform/utf8.h"
#include "screens/item_setting_ui.h"
#include "storage/is_file_manager.h"

using namespace temset;

namespace {

// Counts on NextCodePoint to move i past what it decoded; the first refusal ends the walk, and an
// empty text passes.
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < s.size())
    if (!utf8::NextCodePoint(s, i, cp)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  const std::string_view text = fuzz::Text(data, size);
  std::string joined;
  for (const TextSpan& span : SplitColorTags(text)) joined += span.text;
  // Tags may only be taken out: a text without them may come back at full length, never longer.
  fuzz::Check(joined.size() <= text.size(), "colour tags add text");
  (void)ToStyledText(text);
  (void)cli::DisplayWidth(std::string(text));
  // The input may be any bytes, as a file's name on disk may be, yet the listed name must be
  // UTF-8.
  fuzz::Check(IsUtf8(ISFileManager::SettingNameOf(std::string(text) + ".json")), "a listed name is not UTF-8");
  const std::string filtered = FilterSettingName(text);
  fuzz::Check(IsUtf8(filtered), "a filtered name is not UTF-8");
  (void)ISFileManager::CheckSettingName(filtered);
  // Compares numbers, not texts: if "007" reads as 7, then "7" must read as 7 too.
  if (const auto n = ParseWholeNumber(text)) fuzz::Check(ParseWholeNumber(std::to_string(*n)) == n, "a number does not read back");
  return 0;
}
