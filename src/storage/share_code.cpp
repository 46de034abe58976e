#include "storage/share_code.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

#include "storage/base64url.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

struct ProblemText {
  ShareCodeProblem problem;
  std::string_view message;
};

constexpr std::array<ProblemText, 8> kMessages{{
    {ShareCodeProblem::None, ""},
    {ShareCodeProblem::Empty, "템셋팅 코드를 붙여 넣으시오."},
    {ShareCodeProblem::Foreign, "템셋팅 코드가 아닙니다. TS1: 로 시작하는 코드를 붙여 넣으시오."},
    {ShareCodeProblem::OtherVersion, "이 버전에서 읽을 수 없는 템셋팅 코드입니다. TS1: 코드만 읽습니다."},
    {ShareCodeProblem::Truncated, "템셋팅 코드가 잘렸습니다. 코드를 끝까지 복사해 붙여 넣으시오."},
    {ShareCodeProblem::Damaged, "템셋팅 코드가 손상되었습니다."},
    {ShareCodeProblem::Oversized, "템셋팅 코드가 너무 큽니다. 풀었을 때 4 MB까지만 읽습니다."},
    {ShareCodeProblem::NotASetting, "템셋팅 코드 속의 템셋팅을 읽을 수 없습니다."},
}};

constexpr std::string_view kTooLargeToShare = "템셋팅이 너무 커서 코드로 만들 수 없습니다. 4 MB까지만 됩니다.";
constexpr std::string_view kCannotPack = "템셋팅 코드를 만들지 못했습니다.";

// A code of a setting at the bound is about a third of it (deflate never grows data by more than a
// little, base64 by 4/3); twice the bound is far beyond any code of ours and still cheap to look at.
constexpr std::size_t kMaxCodeCharacters = 2 * kMaxShareCodeJsonBytes;

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

ShareCodeRead Refused(ShareCodeProblem problem, std::string detail = {}) {
  ShareCodeRead read;
  read.problem = problem;
  read.message = ShareCodeMessage(problem);
  read.detail = std::move(detail);
  return read;
}

// "TS" and a version number and ":" is a code of some version of ours; anything else is not.
bool LooksLikeOurCode(std::string_view code) {
  if (code.substr(0, 2) != "TS") return false;
  std::size_t i = 2;
  while (i < code.size() && i < 12 && code[i] >= '0' && code[i] <= '9') ++i;
  return i > 2 && i < code.size() && code[i] == ':';
}

// Inflates a zlib stream into `out`, never past `cap` bytes; every step either uses input, fills output,
// or ends the loop, so no input can keep it going.
ShareCodeProblem Inflate(std::string_view packed, std::size_t cap, std::string& out) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return ShareCodeProblem::Damaged;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::array<char, 64 * 1024> chunk;
  ShareCodeProblem problem = ShareCodeProblem::None;
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - stream.avail_out;
    if (out.size() + produced > cap) {
      problem = ShareCodeProblem::Oversized;
      break;
    }
    out.append(chunk.data(), produced);
    if (status == Z_STREAM_END) {
      // Anything after the stream's checksum is not part of a code we wrote.
      if (stream.avail_in != 0) problem = ShareCodeProblem::Damaged;
      break;
    }
    if (status == Z_OK) continue;
    // No progress possible: input used up before the end is a cut-off code; anything else is damage.
    problem = status == Z_BUF_ERROR && stream.avail_in == 0 ? ShareCodeProblem::Truncated : ShareCodeProblem::Damaged;
    break;
  }
  inflateEnd(&stream);
  return problem;
}

}  // namespace

std::string_view ShareCodeMessage(ShareCodeProblem problem) {
  for (const ProblemText& row : kMessages)
    if (row.problem == problem) return row.message;
  return {};
}

ShareCodeWritten WriteShareCode(const ItemSettingData& data) {
  const std::string json = WriteSettingJson(data);
  if (json.size() > kMaxShareCodeJsonBytes) return {{}, kTooLargeToShare};
  uLongf packedSize = compressBound(static_cast<uLong>(json.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(json.data()),
                static_cast<uLong>(json.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {{}, kCannotPack};
  packed.resize(packedSize);
  return {std::string(kShareCodePrefix) + EncodeBase64Url(packed), {}};
}

ShareCodeRead ReadShareCode(std::string_view code) {
  if (code.size() > kMaxCodeCharacters) return Refused(ShareCodeProblem::Oversized);
  std::string text;
  text.reserve(code.size());
  for (const char c : code)
    if (!IsAsciiSpace(c)) text += c;
  if (text.empty()) return Refused(ShareCodeProblem::Empty);
  if (!text.starts_with(kShareCodePrefix))
    return Refused(LooksLikeOurCode(text) ? ShareCodeProblem::OtherVersion : ShareCodeProblem::Foreign);
  const std::string_view body = std::string_view(text).substr(kShareCodePrefix.size());
  if (!std::all_of(body.begin(), body.end(), IsBase64UrlCharacter)) return Refused(ShareCodeProblem::Damaged);
  // No text of whole bytes ends one past a multiple of four characters: the end was lost.
  if (body.empty() || body.size() % 4 == 1) return Refused(ShareCodeProblem::Truncated);
  const std::optional<std::string> packed = DecodeBase64Url(body);
  if (!packed) return Refused(ShareCodeProblem::Damaged);
  if (packed->size() > UINT_MAX) return Refused(ShareCodeProblem::Oversized);
  std::string json;
  if (const ShareCodeProblem problem = Inflate(*packed, kMaxShareCodeJsonBytes, json); problem != ShareCodeProblem::None)
    return Refused(problem);
  SettingReadResult setting = ReadSettingJson(json);
  if (!setting.data) return Refused(ShareCodeProblem::NotASetting, std::move(setting.error));
  ShareCodeRead read;
  read.data = std::move(setting.data);
  return read;
}

}  // namespace temset
