#include "storage/setting_json_layout_reader.h"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "storage/setting_field_checks.h"

namespace temset::setting_json {
namespace {

// The layout our own writer gives, matched byte for byte in one pass: every member present, in record
// order, with the writer's spacing, numbers and escapes. Whatever differs in any byte is handed to the
// reader above, which takes any valid layout and gives the reason for a refusal; so this path only
// ever accepts, and only text that is JSON and that the other would read to the same record.

struct NotOurLayout {};

[[noreturn]] void Off() { throw NotOurLayout{}; }

void Fits(std::string_view why) {
  if (!why.empty()) Off();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Both hold n bytes. Compared a word at a time in line: a call per key and per line would cost more
// than the compare.
inline bool SameBytes(const char* a, const char* b, std::size_t n) {
  for (; n >= 8; a += 8, b += 8, n -= 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) return false;
  }
  for (; n > 0; ++a, ++b, --n)
    if (*a != *b) return false;
  return true;
}

class Matcher {
 public:
  explicit Matcher(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return p_ == end_; }
  void Expect(char c) {
    if (p_ == end_ || *p_ != c) Off();
    ++p_;
  }

  // An int, and an array of them, is read against the range of the record it is a member of.
  void Value(int& out, IntRange range) { Fits(Convert(Integer(), out, range)); }
  template <class T, std::size_t N>
  void Value(std::array<T, N>& out, IntRange range) {
    Expect('[');
    ++depth_;
    bool first = true;
    for (T& element : out) {
      Separator(first);
      Value(element, range);
    }
    --depth_;
    if (!first) Newline();
    Expect(']');
  }
  // Any other member has no use for the range.
  template <class T>
  void Value(T& out, IntRange) {
    Value(out);
  }
  template <class E>
    requires std::is_enum_v<E>
  void Value(E& out) {
    Fits(Convert(Integer(), out));
  }
  void Value(bool& out) {
    if (Accept("true")) {
      out = true;
    } else if (Accept("false")) {
      out = false;
    } else {
      Off();
    }
  }
  void Value(float& out) { Fits(Convert(Double(), out)); }
  void Value(std::string& out) { String(out); }
  void Value(std::optional<Potential>& out) {
    Potential p;
    Value(p);
    out = p;
  }
  template <class T>
  void Value(std::vector<T>& out) {
    out.clear();
    Expect('[');
    if (Accept("]")) return;
    ++depth_;
    bool first = true;
    do {
      if (out.size() == kMaxElements<T>) Off();  // the other reader gives the reason
      Separator(first);
      Value(out.emplace_back());
    } while (p_ != end_ && *p_ == ',');
    --depth_;
    Newline();
    Expect(']');
  }
  template <Record R>
  void Value(R& record) {
    Expect('{');
    ++depth_;
    bool first = true;
    VisitMembers(record, [&](const auto& name, auto& field) {
      Separator(first);
      Key(name);
      Value(field, kIntRangeOf<R>);
    });
    --depth_;
    if (!first) Newline();
    Expect('}');
  }

 private:
  bool Accept(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || !SameBytes(p_, word.data(), word.size())) return false;
    p_ += word.size();
    return true;
  }
  void Separator(bool& first) {
    if (!first) Expect(',');
    first = false;
    Newline();
  }
  void Newline() {
    static constexpr std::string_view kSpaces = "                                ";
    const std::size_t indent = static_cast<std::size_t>(depth_) * 4;
    Expect('\n');
    if (indent > kSpaces.size() || !Accept(kSpaces.substr(0, indent))) Off();
  }
  // `"name": `, with the name's length known here so that the compare is a few loads.
  template <std::size_t N>
  void Key(const char (&name)[N]) {
    constexpr std::size_t n = N - 1;
    if (static_cast<std::size_t>(end_ - p_) < n + 4 || p_[0] != '"' || !SameBytes(p_ + 1, name, n) ||
        p_[n + 1] != '"' || p_[n + 2] != ':' || p_[n + 3] != ' ')
      Off();
    p_ += n + 4;
  }
  void Key(std::string_view name) {
    if (!Accept("\"") || !Accept(name) || !Accept("\": ")) Off();
  }

  // A JSON integer that fits 64 bits, as the other reader takes it; "-0" is 0 there too.
  long long Integer() {
    const char* p = p_;
    const bool negative = p != end_ && *p == '-';
    if (negative) ++p;
    if (p == end_ || !IsDigit(*p)) Off();
    std::uint64_t n = 0;
    if (*p == '0') {
      ++p;
    } else {
      const char* first = p;
      while (p != end_ && IsDigit(*p) && p - first < 19) n = n * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    // A digit after a leading zero, or a twentieth digit: not ours.
    if (p != end_ && IsDigit(*p)) Off();
    constexpr std::uint64_t kMax = std::numeric_limits<long long>::max();
    if (n > kMax + (negative ? 1 : 0)) Off();
    p_ = p;
    return negative ? static_cast<long long>(0 - n) : static_cast<long long>(n);
  }

  // A JSON number; one without fraction or exponent is an integer for the other reader, so it is
  // read as one ("-0" is 0, not -0.0).
  double Double() {
    const char* start = p_;
    const char* p = p_;
    if (p != end_ && *p == '-') ++p;
    if (p == end_ || !IsDigit(*p)) Off();
    if (*p == '0') {
      ++p;
    } else {
      while (p != end_ && IsDigit(*p)) ++p;
    }
    const bool fraction = p != end_ && *p == '.';
    const bool exponent = p != end_ && (*p == 'e' || *p == 'E');
    if (!fraction && !exponent) return static_cast<double>(Integer());
    if (fraction) {
      ++p;
      if (p == end_ || !IsDigit(*p)) Off();
      while (p != end_ && IsDigit(*p)) ++p;
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p != end_ && (*p == '+' || *p == '-')) ++p;
      if (p == end_ || !IsDigit(*p)) Off();
      while (p != end_ && IsDigit(*p)) ++p;
    }
    double d = 0;
    // Correctly rounded, as the other reader's; past the range of a double (either way) it decides.
    const auto [stop, ec] = std::from_chars(start, p, d);
    if (ec != std::errc() || stop != p) Off();
    p_ = p;
    return d;
  }

  // The writer's escapes only: \" \\ \n \r \t and \u00XX for the other control characters.
  void String(std::string& out) {
    Expect('"');
    const char* start = p_;
    const char* run = p_;
    out.clear();
    for (;;) {
      if (p_ == end_) Off();
      const char c = *p_;
      if (c == '"') break;
      if (static_cast<unsigned char>(c) < 0x20) Off();
      if (c != '\\') {
        ++p_;
        continue;
      }
      out.append(run, p_);
      if (end_ - p_ < 2) Off();
      switch (p_[1]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          static constexpr std::string_view kHex = "0123456789abcdef";
          if (end_ - p_ < 6 || p_[2] != '0' || p_[3] != '0' || (p_[4] != '0' && p_[4] != '1')) Off();
          const auto low = kHex.find(p_[5]);
          if (low == std::string_view::npos) Off();
          out += static_cast<char>((p_[4] - '0') * 16 + static_cast<int>(low));
          p_ += 4;
          break;
        }
        default: Off();
      }
      p_ += 2;
      run = p_;
    }
    out.append(run, p_);
    // Escapes are ASCII, so the raw bytes are UTF-8 exactly when the text they stand for is.
    if (!simdjson::validate_utf8(start, static_cast<std::size_t>(p_ - start))) Off();
    ++p_;
  }

  const char* p_;
  const char* end_;
  int depth_ = 0;
};

}  // namespace

bool ReadOurLayout(std::string_view text, ItemSettingData& data) {
  try {
    Matcher matcher(text);
    matcher.Value(data);
    matcher.Expect('\n');
    return matcher.AtEnd();
  } catch (const NotOurLayout&) {
    return false;
  }
}

}  // namespace temset::setting_json
