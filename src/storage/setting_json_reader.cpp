#include <simdjson.h>

#include <array>
#include <cmath>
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

void Read(dom::element v, std::string_view member, int& out) {
  const long long n = Integer(v, member);
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Refuse(member, "out of range");
  out = static_cast<int>(n);
}

void Read(dom::element v, std::string_view member, bool& out) { out = Take(v.get_bool(), member); }

void Read(dom::element v, std::string_view member, float& out) {
  const double d = Take(v.get_double(), member);
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) Refuse(member, "out of range");
  out = static_cast<float>(d);
}

void Read(dom::element v, std::string_view member, std::string& out) {
  out = std::string(Take(v.get_string(), member));
}

template <class E>
  requires std::is_enum_v<E>
void Read(dom::element v, std::string_view member, E& out) {
  using U = std::underlying_type_t<E>;
  const long long n = Integer(v, member);
  U raw;
  if constexpr (sizeof(U) == 1) {
    // An 8-bit member is a byte: 255 and -1 are the same byte, read in the enumeration's own signedness.
    if (n < -128 || n > 255) Refuse(member, "out of range");
    raw = static_cast<U>(static_cast<std::uint8_t>(n));
  } else {
    if (n < std::numeric_limits<U>::min() || n > std::numeric_limits<U>::max()) Refuse(member, "out of range");
    raw = static_cast<U>(n);
  }
  out = static_cast<E>(raw);
  if (!IsMember(out)) Refuse(member, "not a member of its enumeration");
}

template <class T, std::size_t N>
void Read(dom::element v, std::string_view member, std::array<T, N>& out);
template <class T>
void Read(dom::element v, std::string_view member, std::vector<T>& out);
void Read(dom::element v, std::string_view member, std::optional<Potential>& out);

template <class R>
  requires requires(R& r) { VisitMembers(r, [](std::string_view, auto&) {}); }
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

}  // namespace

SettingReadResult ReadSettingJson(std::string_view text) {
  SettingReadResult result;
  try {
    // One parser per thread: its buffers are reused from file to file.
    thread_local dom::parser parser;
    const dom::element root = Take(parser.parse(text.data(), text.size()), "document");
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
