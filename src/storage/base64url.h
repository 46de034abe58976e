#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 with the URL- and file-safe alphabet ("-" and "_" for "+" and "/"), without padding: text that
// survives a chat message, a URL and a file name unchanged.
namespace temset {

std::string EncodeBase64Url(std::string_view bytes);

bool IsBase64UrlCharacter(char c);

// Nothing when a character is outside the alphabet or the length cannot end a text of whole bytes
// (a remainder of one character). The unused low bits of the last character are ignored.
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace temset
