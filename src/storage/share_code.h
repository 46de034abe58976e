#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "storage/item_setting_data.h"

// A setting as one line of text that players pass around in chat: "TS1:" and the setting file's JSON,
// zlib-compressed and base64url-encoded. A code is outside input; reading one never trusts it.
namespace temset {

inline constexpr std::string_view kShareCodePrefix = "TS1:";

// The most a code may unpack to. A setting with all 25 slots filled is about 120 KB of JSON and an item
// about 5 KB, so 4 MiB holds the slots and some 800 spares; a code beyond it is refused before it is read.
inline constexpr std::size_t kMaxShareCodeJsonBytes = 4u << 20;

enum class ShareCodeProblem { None, Empty, Foreign, OtherVersion, Truncated, Damaged, Oversized, NotASetting };

// The player's message for each problem ("" for None).
std::string_view ShareCodeMessage(ShareCodeProblem problem);

struct ShareCodeWritten {
  std::string code;  // empty when refused
  std::string_view refusal;
};

// The code of the setting, or a refusal when its JSON is beyond kMaxShareCodeJsonBytes (a code we would
// not read back).
ShareCodeWritten WriteShareCode(const ItemSettingData& data);

struct ShareCodeRead {
  std::optional<ItemSettingData> data;
  ShareCodeProblem problem = ShareCodeProblem::None;
  std::string_view message;  // the player's message when data is empty
  std::string detail;        // the setting reader's reason, for NotASetting
};

// ASCII white space anywhere in the code is ignored (chat programs wrap long lines). The unpacked JSON is
// read by the setting file's reader, with its limits.
ShareCodeRead ReadShareCode(std::string_view code);

}  // namespace temset
