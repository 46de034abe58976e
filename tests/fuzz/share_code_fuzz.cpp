// Share codes: any text read as a code, the bytes as a code's packed body, and a setting file's text sent
// as a code. Nothing crashes or runs away, and whatever reads as a setting comes back the same.
#include <zlib.h>

#include <string>

#include "fuzz_support.h"
#include "storage/base64url.h"
#include "storage/setting_json.h"
#include "storage/share_code.h"

using namespace temset;

namespace {

// What was read is coded again and reads back as the same record.
void CheckReadsBack(const ShareCodeRead& read) {
  fuzz::Check(read.data.has_value() == (read.problem == ShareCodeProblem::None), "a problem and a setting at once");
  fuzz::Check(read.data.has_value() == read.message.empty(), "a refusal without its message");
  if (!read.data) return;
  const std::string json = WriteSettingJson(*read.data);
  const ShareCodeWritten written = WriteShareCode(*read.data);
  if (written.code.empty()) return;  // beyond the cap once pretty-printed
  const ShareCodeRead again = ReadShareCode(written.code);
  fuzz::Check(again.data && WriteSettingJson(*again.data) == json, "code(read(x)) does not read back");
}

std::string Packed(std::string_view text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), 6) != Z_OK)
    fuzz::Fail("zlib cannot pack the input");
  packed.resize(size);
  return packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  const std::string_view bytes = fuzz::Text(data, size);
  CheckReadsBack(ReadShareCode(bytes));
  CheckReadsBack(ReadShareCode(std::string(kShareCodePrefix) + EncodeBase64Url(bytes)));

  // A file's text as a code reads exactly as the file reader reads the file (within the code's cap).
  if (bytes.size() > kMaxShareCodeJsonBytes) return 0;
  const ShareCodeRead code = ReadShareCode(std::string(kShareCodePrefix) + EncodeBase64Url(Packed(bytes)));
  CheckReadsBack(code);
  const SettingReadResult file = ReadSettingJson(bytes);
  fuzz::Check(code.data.has_value() == file.data.has_value(), "the code and the file read differently");
  if (!file.data) {
    fuzz::Check(code.problem == ShareCodeProblem::NotASetting && code.detail == file.error, "not the reader's reason");
    return 0;
  }
  fuzz::Check(WriteSettingJson(*code.data) == WriteSettingJson(*file.data), "the code and the file hold different settings");
  return 0;
}
