#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "storage/record_members.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

class JsonOut {
 public:
  explicit JsonOut(int indentLevel = 0) : level_(indentLevel) {}
  std::string& text() {
    Flush();
    return out_;
  }

  void Value(bool b) { Put(b ? std::string_view("true") : std::string_view("false")); }
  void Value(int n) { Number(n); }
  void Value(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    const std::string_view text(buf, static_cast<std::size_t>((ec == std::errc() ? end : buf) - buf));
    // "-0" is an integer to a JSON reader, and integers have no negative zero: the fraction keeps the sign.
    Put(text == "-0" ? std::string_view("-0.0") : text);
  }
  void Value(const std::string& s) { String(s); }
  template <class E>
    requires std::is_enum_v<E>
  void Value(E e) {
    Number(static_cast<long long>(static_cast<std::underlying_type_t<E>>(e)));
  }
  template <class T, std::size_t N>
  void Value(const std::array<T, N>& a) {
    Sequence(a);
  }
  template <class T>
  void Value(const std::vector<T>& v) {
    Sequence(v);
  }
  void Value(const std::optional<Potential>& p) { Value(p ? *p : Potential{}); }
  template <class R>
    requires requires(const R& r) { VisitMembers(r, [](std::string_view, const auto&) {}); }
  void Value(const R& record) {
    Object([&](auto&& member) { VisitMembers(record, member); });
  }

  // Writes an object whose members `body` hands to the given callback one by one.
  template <class Body>
  void Object(Body&& body) {
    Put('{');
    ++level_;
    bool first = true;
    body([&](const auto& name, const auto& value) {
      Separator(first);
      Key(name);
      Value(value);
    });
    --level_;
    if (!first) Newline();
    Put('}');
  }

 private:
  template <class Seq>
  void Sequence(const Seq& seq) {
    Put('[');
    ++level_;
    bool first = true;
    for (const auto& v : seq) {
      Separator(first);
      Value(v);
    }
    --level_;
    if (!first) Newline();
    Put(']');
  }
  void Separator(bool& first) {
    if (!first) Put(',');
    first = false;
    Newline();
  }
  void Newline() {
    // The line break and its indentation in one piece, as deep as our files go.
    static constexpr std::string_view kBreak = "\n                                ";
    const std::size_t indent = static_cast<std::size_t>(level_) * 4;
    if (indent >= kBreak.size()) {
      Put('\n');
      for (std::size_t i = 0; i < indent; ++i) Put(' ');
      return;
    }
    // The whole piece is copied (a fixed size copies in line) and the tail past the indent left over.
    std::memcpy(Room(kBreak.size()), kBreak.data(), kBreak.size());
    used_ += indent + 1;
  }
  void Number(long long n) {
    char* at = Room(24);
    used_ += static_cast<std::size_t>(std::to_chars(at, at + 24, n).ptr - at);
  }
  // A member's name with its quotes and the colon; most are literals, whose length is known here.
  template <std::size_t N>
  void Key(const char (&name)[N]) {
    constexpr std::size_t n = N - 1;
    if constexpr (n + 4 <= sizeof pending_) {
      if (IsPlain(name, n)) {
        char* at = Room(n + 4);
        at[0] = '"';
        std::memcpy(at + 1, name, n);
        std::memcpy(at + 1 + n, "\": ", 3);
        used_ += n + 4;
        return;
      }
    }
    Key(std::string_view(name, n));
  }
  void Key(std::string_view name) {
    String(name);
    Put(": ");
  }
  static bool IsPlain(const char* s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (static_cast<unsigned char>(s[i]) < 0x20 || s[i] == '"' || s[i] == '\\') return false;
    return true;
  }
  void String(std::string_view s) {
    Put('"');
    // Runs of characters that need no escape go in whole; a name rarely has any other.
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') continue;
      Put(s.substr(run, i - run));
      run = i + 1;
      switch (c) {
        case '"': Put("\\\""); break;
        case '\\': Put("\\\\"); break;
        case '\n': Put("\\n"); break;
        case '\r': Put("\\r"); break;
        case '\t': Put("\\t"); break;
        default: {
          static constexpr char kHex[] = "0123456789abcdef";
          Put("\\u00");
          Put(kHex[(c >> 4) & 0xF]);
          Put(kHex[c & 0xF]);
        }
      }
    }
    Put(s.substr(run));
    Put('"');
  }

  // Small pieces gather here and go to the text in large ones: a file is thousands of them.
  void Put(char c) {
    if (used_ == sizeof pending_) Flush();
    pending_[used_++] = c;
  }
  void Put(std::string_view piece) {
    if (piece.size() > sizeof pending_ - used_) {
      Flush();
      if (piece.size() > sizeof pending_) return void(out_.append(piece));
    }
    std::memcpy(pending_ + used_, piece.data(), piece.size());
    used_ += piece.size();
  }
  // Space for n more bytes (at most the buffer's size) at the end of what is pending.
  char* Room(std::size_t n) {
    if (sizeof pending_ - used_ < n) Flush();
    return pending_ + used_;
  }
  void Flush() {
    out_.append(pending_, used_);
    used_ = 0;
  }

  std::string out_;
  char pending_[4096];
  std::size_t used_ = 0;
  int level_;
};

}  // namespace

std::string WriteSettingJson(const ItemSettingData& data) {
  JsonOut out;
  out.text().reserve(128 * 1024);
  out.Value(data);
  out.text() += '\n';
  return std::move(out.text());
}

std::string WriteItemJson(const Item& item, bool withCompletedUpgrade, int indentLevel) {
  JsonOut out(indentLevel);
  out.Object([&](auto&& member) {
    VisitMembers(item, [&](std::string_view name, const auto& value) {
      member(name, value);
      if (withCompletedUpgrade && name == "totalUpgrade") member("completedUpgrade", item.GetCompletedUpgrade());
    });
  });
  return std::move(out.text());
}

std::string WriteJsonString(std::string_view text) {
  JsonOut out;
  out.Value(std::string(text));
  return std::move(out.text());
}

}  // namespace temset
