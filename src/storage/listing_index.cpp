#include "storage/listing_index.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "listing_reader_digest.h"

namespace temset {
namespace {

// An index larger than this is no index of ours.
constexpr std::size_t kMaxIndexBytes = 64u << 20;

// Names and reasons may hold any byte but NUL: tabs, line breaks and '%' are written as %XX.
std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '%') {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) return std::nullopt;
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    if (i + 2 >= text.size()) return std::nullopt;
    const char* first = text.data() + i + 1;
    const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

// The header names the format, the build of the readers and of the combat power whose verdicts the index
// holds, and what its power lines are: verdicts of other readers (an older app, say, that refused what this
// one reads) are no verdicts of these, and a figure of other rules or data is stale.
std::string Header(std::string_view figures) {
  return std::string("temset-listing 2 ") + kListingReaderDigest + " " + Escaped(figures.empty() ? "-" : figures);
}

template <class T>
bool Number(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

std::string ListingIndex::PathFor(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return std::string(folder) + ".listing";
}

ListingIndex ListingIndex::Load(const std::string& path, std::string_view figures) {
  const auto text = files::ReadWhole(path, kMaxIndexBytes);
  if (!text) return {};
  std::string_view rest = *text;
  const auto lineEnd = [&] { return rest.find('\n'); };
  auto end = lineEnd();
  if (end == std::string_view::npos || rest.substr(0, end) != Header(figures)) return {};
  rest.remove_prefix(end + 1);
  ListingIndex index;
  // A line that does not parse means the file is not what this code wrote: none of it is trusted.
  while (!rest.empty()) {
    end = lineEnd();
    if (end == std::string_view::npos) return {};
    const std::vector<std::string_view> f = Fields(rest.substr(0, end));
    rest.remove_prefix(end + 1);
    if (f.size() != 11) return {};
    Entry e;
    files::Stamp& s = e.stamp;
    if (!Number(f[0], s.device) || !Number(f[1], s.inode) || !Number(f[2], s.size) ||
        !Number(f[3], s.modifiedSeconds) || !Number(f[4], s.modifiedNanoseconds) ||
        !Number(f[5], s.changedSeconds) || !Number(f[6], s.changedNanoseconds))
      return {};
    if (f[7] == "R") {
      std::int32_t cls = 0;
      if (!Number(f[8], cls)) return {};
      e.verdict = {true, static_cast<CharacterClass>(cls), {}, {}};
    } else if (f[7] == "U") {
      auto error = Unescaped(f[8]);
      if (!error) return {};
      e.verdict = {false, CharacterClass::NULL_, std::move(*error), {}};
    } else {
      return {};
    }
    std::optional<std::string> power = Unescaped(f[9]);
    if (!power) return {};
    e.verdict.power = std::move(*power);
    std::optional<std::string> name = Unescaped(f[10]);
    if (!name || name->empty() || !index.entries_.emplace(std::move(*name), std::move(e)).second) return {};
  }
  return index;
}

bool ListingIndex::Save(const std::string& path, std::string_view figures) const {
  std::string text = Header(figures) + "\n";
  for (const auto& [name, e] : entries_) {
    const files::Stamp& s = e.stamp;
    text += std::to_string(s.device) + '\t' + std::to_string(s.inode) + '\t' + std::to_string(s.size) + '\t' +
            std::to_string(s.modifiedSeconds) + '\t' + std::to_string(s.modifiedNanoseconds) + '\t' +
            std::to_string(s.changedSeconds) + '\t' + std::to_string(s.changedNanoseconds) + '\t';
    if (e.verdict.readable)
      text += "R\t" + std::to_string(static_cast<std::int32_t>(e.verdict.cls)) + '\t';
    else
      text += "U\t" + Escaped(e.verdict.error) + '\t';
    text += Escaped(e.verdict.power) + '\t' + Escaped(name) + '\n';
  }
  return files::WriteAtomically(path, text);
}

const ListingVerdict* ListingIndex::Find(const std::string& fileName, const files::Stamp& stamp) const {
  const auto it = entries_.find(fileName);
  return it != entries_.end() && it->second.stamp == stamp ? &it->second.verdict : nullptr;
}

void ListingIndex::Put(const std::string& fileName, const files::Stamp& stamp, ListingVerdict verdict,
                       std::chrono::system_clock::time_point now) {
  // The later of the two times, in whole seconds since the epoch, against the clock a second short.
  const std::int64_t last = std::max(stamp.modifiedSeconds, stamp.changedSeconds) + 1;
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  if (seconds - last < kSettledSeconds) return;
  entries_[fileName] = Entry{stamp, std::move(verdict)};
}

}  // namespace temset
