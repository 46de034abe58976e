#include <array>
#include <charconv>
#include <optional>
#include <type_traits>
#include <vector>

#include "storage/record_members.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

class JsonOut {
 public:
  explicit JsonOut(int indentLevel = 0) : level_(indentLevel) {}
  std::string& text() { return out_; }

  void Value(bool b) { out_ += b ? "true" : "false"; }
  void Value(int n) { Number(n); }
  void Value(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    out_.append(buf, ec == std::errc() ? end : buf);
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
    out_ += '{';
    ++level_;
    bool first = true;
    body([&](std::string_view name, const auto& value) {
      Separator(first);
      String(name);
      out_ += ": ";
      Value(value);
    });
    --level_;
    if (!first) Newline();
    out_ += '}';
  }

 private:
  template <class Seq>
  void Sequence(const Seq& seq) {
    out_ += '[';
    ++level_;
    bool first = true;
    for (const auto& v : seq) {
      Separator(first);
      Value(v);
    }
    --level_;
    if (!first) Newline();
    out_ += ']';
  }
  void Separator(bool& first) {
    if (!first) out_ += ',';
    first = false;
    Newline();
  }
  void Newline() {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(level_) * 4, ' ');
  }
  void Number(long long n) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out_.append(buf, end);
  }
  void String(std::string_view s) {
    out_ += '"';
    for (const char c : s) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += kHex[(c >> 4) & 0xF];
            out_ += kHex[c & 0xF];
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  std::string out_;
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

}  // namespace temset
