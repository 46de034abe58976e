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

#include "storage/setting_field_checks.h"
#include "storage/setting_json.h"
#include "storage/setting_json_layout_reader.h"

namespace temset {
namespace {

namespace dom = simdjson::dom;
using setting_json::Convert;
using setting_json::IntRange;
using setting_json::kIntRangeOf;
using setting_json::Record;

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

// An int, and an array of them, is read against the range of the record it is a member of.
void Read(dom::element v, std::string_view member, int& out, IntRange range) {
  if (const auto why = Convert(Integer(v, member), out, range); !why.empty()) Refuse(member, why);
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
void Read(dom::element v, std::string_view member, std::array<T, N>& out, IntRange range);
template <class T>
void Read(dom::element v, std::string_view member, std::vector<T>& out);
void Read(dom::element v, std::string_view member, std::optional<Potential>& out);
template <Record R>
void Read(dom::element v, std::string_view member, R& record);

// Any other member has no use for the range.
template <class T>
void Read(dom::element v, std::string_view member, T& out, IntRange) {
  Read(v, member, out);
}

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
      Read(value, name, field, kIntRangeOf<R>);
      return;
    }
    dom::element value;
    if (object.at_key(name).get(value)) return;  // a missing member keeps its default
    Read(value, name, field, kIntRangeOf<R>);
  });
}

void Read(dom::element v, std::string_view member, std::optional<Potential>& out) {
  Potential p;
  Read(v, member, p);
  out = p;
}

template <class T, std::size_t N>
void Read(dom::element v, std::string_view member, std::array<T, N>& out, IntRange range) {
  const dom::array array = Take(v.get_array(), member);
  std::size_t i = 0;
  for (const dom::element element : array) {
    if (i == N) Refuse(member, "too many elements");
    Read(element, member, out[i++], range);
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
  if (setting_json::ReadOurLayout(text, result.data.emplace())) {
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
