#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "model/enum_names.h"
#include "storage/record_members.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

namespace dom = simdjson::dom;

template <class R>
concept Record = requires(R& r) { VisitMembers(r, [](std::string_view, auto&) {}); };

struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(std::string_view member, std::string_view why) {
  throw Refused(std::string(member) + ": " + std::string(why));
}

template <class T>
T Take(simdjson::simdjson_result<T> r, std::string_view member) {
  T value;
  if (const auto error = std::move(r).get(value)) Refuse(member, simdjson::error_message(error));
  return value;
}

long long Integer(dom::element v, std::string_view member) { return Take(v.get_int64(), member); }

template <class E>
bool IsMember(E value) {
  if constexpr (std::is_same_v<E, ItemType>) return MemberName(kItemTypeMembers, value).has_value();
  if constexpr (std::is_same_v<E, WeaponType>) return MemberName(kWeaponTypeMembers, value).has_value();
  if constexpr (std::is_same_v<E, OptionGrade>) return MemberName(kOptionGradeMembers, value).has_value();
  if constexpr (std::is_same_v<E, PotentialOption>) return MemberName(kPotentialOptionMembers, value).has_value();
  if constexpr (std::is_same_v<E, PP>) return MemberName(kPPMembers, value).has_value();
  if constexpr (std::is_same_v<E, SetName>) return MemberName(kSetNameMembers, value).has_value();
  if constexpr (std::is_same_v<E, CharacterClassGroup>)
    return MemberName(kCharacterClassGroupMembers, value).has_value();
  if constexpr (std::is_same_v<E, CharacterClass>) return IsCharacterClassMember(value);
  return false;
}

// The checks of a value against its field, shared by both readers; empty when the value fits.
std::string_view Convert(long long n, int& out) {
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return "out of range";
  out = static_cast<int>(n);
  return {};
}

std::string_view Convert(double d, float& out) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Our writer prints the largest float as 3.4028235e38, a hair above it; what rounds to it is it.
  constexpr double kRoundsToMax = kMax + kMax * 0x1p-25;
  if (!(std::fabs(d) < kRoundsToMax)) return "out of range";
  out = std::fabs(d) <= kMax ? static_cast<float>(d) : static_cast<float>(std::copysign(kMax, d));
  return {};
}

template <class E>
  requires std::is_enum_v<E>
std::string_view Convert(long long n, E& out) {
  using U = std::underlying_type_t<E>;
  U raw;
  if constexpr (sizeof(U) == 1) {
    // An 8-bit member is a byte: 255 and -1 are the same byte, read in the enumeration's own signedness.
    if (n < -128 || n > 255) return "out of range";
    raw = static_cast<U>(static_cast<std::uint8_t>(n));
  } else {
    if (n < std::numeric_limits<U>::min() || n > std::numeric_limits<U>::max()) return "out of range";
    raw = static_cast<U>(n);
  }
  out = static_cast<E>(raw);
  if (!IsMember(out)) return "not a member of its enumeration";
  return {};
}

void Read(dom::element v, std::string_view member, int& out) {
  if (const auto why = Convert(Integer(v, member), out); !why.empty()) Refuse(member, why);
}

void Read(dom::element v, std::string_view member, bool& out) { out = Take(v.get_bool(), member); }

void Read(dom::element v, std::string_view member, float& out) {
  if (const auto why = Convert(Take(v.get_double(), member), out); !why.empty()) Refuse(member, why);
}

void Read(dom::element v, std::string_view member, std::string& out) {
  out = std::string(Take(v.get_string(), member));
}

template <class E>
  requires std::is_enum_v<E>
void Read(dom::element v, std::string_view member, E& out) {
  if (const auto why = Convert(Integer(v, member), out); !why.empty()) Refuse(member, why);
}

template <class T, std::size_t N>
void Read(dom::element v, std::string_view member, std::array<T, N>& out);
template <class T>
void Read(dom::element v, std::string_view member, std::vector<T>& out);
void Read(dom::element v, std::string_view member, std::optional<Potential>& out);

template <Record R>
void Read(dom::element v, std::string_view member, R& record) {
  const dom::object object = Take(v.get_object(), member);
  // Our own files hold the members in record order, so the next member is almost always the one
  // wanted; anything else is looked up by name.
  auto next = object.begin();
  VisitMembers(record, [&](std::string_view name, auto& field) {
    if (next != object.end() && next.key() == name) {
      const dom::element value = next.value();
      ++next;
      Read(value, name, field);
      return;
    }
    dom::element value;
    if (object.at_key(name).get(value)) return;  // a missing member keeps its default
    Read(value, name, field);
  });
}

void Read(dom::element v, std::string_view member, std::optional<Potential>& out) {
  Potential p;
  Read(v, member, p);
  out = p;
}

template <class T, std::size_t N>
void Read(dom::element v, std::string_view member, std::array<T, N>& out) {
  const dom::array array = Take(v.get_array(), member);
  std::size_t i = 0;
  for (const dom::element element : array) {
    if (i == N) Refuse(member, "too many elements");
    Read(element, member, out[i++]);
  }
  if (i != N) Refuse(member, "too few elements");
}

template <class T>
void Read(dom::element v, std::string_view member, std::vector<T>& out) {
  const dom::array array = Take(v.get_array(), member);
  out.clear();
  out.reserve(array.size());
  for (const dom::element element : array) {
    out.emplace_back();
    Read(element, member, out.back());
  }
}

// The layout our own writer gives, matched byte for byte in one pass: every member present, in record
// order, with the writer's spacing, numbers and escapes. Whatever differs in any byte is handed to the
// reader above, which takes any valid layout and gives the reason for a refusal; so this path only
// ever accepts, and only text that is JSON and that the other would read to the same record.
namespace ours {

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

  void Value(int& out) { Fits(Convert(Integer(), out)); }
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
  template <class T, std::size_t N>
  void Value(std::array<T, N>& out) {
    Expect('[');
    ++depth_;
    bool first = true;
    for (T& element : out) {
      Separator(first);
      Value(element);
    }
    --depth_;
    if (!first) Newline();
    Expect(']');
  }
  template <class T>
  void Value(std::vector<T>& out) {
    out.clear();
    Expect('[');
    if (Accept("]")) return;
    ++depth_;
    bool first = true;
    do {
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
      Value(field);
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

// Fills `data` and says true when the text is in our layout; else `data` is left half read.
bool ReadSetting(std::string_view text, ItemSettingData& data) {
  try {
    Matcher matcher(text);
    matcher.Value(data);
    matcher.Expect('\n');
    return matcher.AtEnd();
  } catch (const NotOurLayout&) {
    return false;
  }
}

}  // namespace ours

// The text with the zeroed tail the parser reads past the end; one buffer per thread, reused.
simdjson::padded_string_view Padded(std::string_view text) {
  thread_local std::vector<char> buffer;
  const std::size_t capacity = text.size() + simdjson::SIMDJSON_PADDING;
  if (buffer.size() < capacity) buffer.resize(capacity);
  std::memcpy(buffer.data(), text.data(), text.size());
  std::memset(buffer.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
  return simdjson::padded_string_view(buffer.data(), text.size(), buffer.size());
}

}  // namespace

SettingReadResult ReadSettingJson(std::string_view text) {
  SettingReadResult result;
  if (ours::ReadSetting(text, result.data.emplace())) {
    CompleteForSave(*result.data);
    return result;
  }
  result.data.reset();
  try {
    const simdjson::padded_string_view padded = Padded(text);
    // One parser per thread: its buffers are reused from file to file.
    thread_local dom::parser parser;
    const dom::element root = Take(parser.parse(padded.data(), padded.size(), false), "document");
    ItemSettingData data;
    Read(root, "document", data);
    CompleteForSave(data);
    result.data = std::move(data);
  } catch (const Refused& e) {
    result.error = e.what();
  } catch (const simdjson::simdjson_error& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace temset
