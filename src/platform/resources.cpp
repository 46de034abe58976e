/*
 * Looks up shipped texts and sprites by checked relative paths. FindSprite tries its cache first,
 * then reads the SVG through the subclass's ReadText, takes the size from SvgSize and the address
 * from SourceOf. The cache is filled from a const method and is not emptied here, so a lookup's
 * first result stands for the object's lifetime.
 */
#include "platform/resources.h"

#include <charconv>
#include <cstdlib>

#include "platform/files.h"

namespace temset {
namespace {

constexpr std::size_t kMaxResourceBytes = 16u << 20;

std::optional<float> Attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps "width" from matching inside a longer name such as "stroke-width".
  const std::string key = " " + std::string(name) + "=\"";
  const auto at = tag.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const auto start = at + key.size();
  const auto end = tag.find('"', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string value(tag.substr(start, end - start));
  char* stop = nullptr;
  // strtof stops at the first character that is not part of the number, so "24px" gives 24. Text
  // without a number, zero, negatives and NaN all count as no attribute.
  const float f = std::strtof(value.c_str(), &stop);
  if (stop == value.c_str() || !(f > 0)) return std::nullopt;
  return f;
}

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The bound includes path.size() so that a trailing slash is seen: for "a/" the second round
  // starts at 2, finds an empty part and refuses the path.
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    // A backslash separates folders on Windows, so "..\x" would otherwise pass as one
    // harmless-looking part.
    for (const char c : part)
      if (static_cast<unsigned char>(c) < 0x20 || c == '\\') return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::pair<float, float>> SvgSize(std::string_view svg) {
  const auto open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const auto close = svg.find('>', open);
  const std::string_view tag = svg.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
  const auto w = Attribute(tag, "width");
  const auto h = Attribute(tag, "height");
  if (w && h) return std::pair{*w, *h};
  const std::string key = " viewBox=\"";
  const auto at = tag.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  // The four numbers are min-x, min-y, width and height: "0 0 24 16" gives 24 by 16. from_chars
  // skips no blanks itself, hence the loop before each number.
  float box[4] = {};
  const char* p = tag.data() + at + key.size();
  const char* end = tag.data() + tag.size();
  for (float& v : box) {
    while (p < end && (*p == ' ' || *p == ',')) ++p;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) return std::nullopt;
    p = next;
  }
  if (!(box[2] > 0 && box[3] > 0)) return std::nullopt;
  return std::pair{box[2], box[3]};
}

FolderResources::FolderResources(std::string folder, std::string urlPrefix)
    : folder_(std::move(folder)), urlPrefix_(std::move(urlPrefix)) {}

std::optional<std::string> FolderResources::ReadText(std::string_view path) const {
  if (!IsSafeResourcePath(path)) return std::nullopt;
  return files::ReadWhole(files::Join(folder_, path), kMaxResourceBytes);
}

std::string FolderResources::SourceOf(const std::string& file) const { return urlPrefix_ + files::Join(folder_, file); }

std::optional<SpriteInfo> ShippedResources::FindSprite(std::string_view path) const {
  if (!IsSafeResourcePath(path)) return std::nullopt;
  const std::string key(path);
  if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;
  // This creates an empty entry before the file is read, so a missing or unsized sprite is
  // remembered too and not read again.
  std::optional<SpriteInfo>& sprite = sprites_[key];
  const std::string file = key + ".svg";
  if (const auto text = ReadText(file)) {
    if (const auto size = SvgSize(*text)) sprite = SpriteInfo{SourceOf(file), size->first, size->second};
  }
  return sprite;
}

}  // namespace temset
