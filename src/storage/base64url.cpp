/*
 * Converts between bytes and unpadded text, six bits to a character. Both directions rely on one
 * alphabet, from which the reverse table is computed at compile time.
 */
#include "storage/base64url.h"

#include <array>
#include <cstdint>

namespace temset {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeValues() {
  std::array<std::uint8_t, 256> values{};
  for (auto& v : values) v = kNotInAlphabet;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return values;
}
constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

}  // namespace

std::string EncodeBase64Url(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // The unsigned cast keeps a byte of 0x80 or more from being sign-extended into the neighbouring
  // bits.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
  // Three bytes make four characters: "abc" is 0x616263, which splits into 24, 22, 9, 35 and gives
  // "YWJj".
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(n >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // A single byte is filled up with zero bits to two characters: "a" splits into 24 and 16 and
  // gives "YQ".
  if (rest == 1) {
    const std::uint32_t n = byte(i) << 16;
    text += kAlphabet[(n >> 18) & 63];
    text += kAlphabet[(n >> 12) & 63];
  } else if (rest == 2) {
    const std::uint32_t n = byte(i) << 16 | byte(i + 1) << 8;
    text += kAlphabet[(n >> 18) & 63];
    text += kAlphabet[(n >> 12) & 63];
    text += kAlphabet[(n >> 6) & 63];
  }
  return text;
}

bool IsBase64UrlCharacter(char c) { return kValues[static_cast<unsigned char>(c)] != kNotInAlphabet; }

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::uint8_t v = kValues[static_cast<unsigned char>(c)];
    if (v == kNotInAlphabet) return std::nullopt;
    bits = (bits << 6 | v) & 0xFFFFFF;
    count += 6;
    // A byte is taken as soon as eight bits are waiting. Over four characters count ends at 6, 4,
    // 2, 0, which yields three bytes; bits left at the end are dropped.
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace temset
