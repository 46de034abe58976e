#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "storage/setting_field_checks.h"
#include "storage/setting_json.h"
#include "storage/setting_json_layout_reader.h"
#include "storage/setting_limits.h"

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
  // The count comes from the file: it is checked before it is given room.
  if (array.size() > setting_json::kMaxElements<T>) Refuse(member, "too many elements");
  out.clear();
  out.reserve(array.size());
  for (const dom::element element : array) {
    out.emplace_back();
    Read(element, member, out.back());
  }
}

// A parser keeps the room of the largest document it has read; past a real setting's size that room is
// given back once the document is read, so one odd file costs no memory for the rest of the run.
constexpr std::size_t kKeptBytes = 1u << 20;

// The text with the zeroed tail the parser reads past the end; one buffer per thread, reused.
std::vector<char>& PaddingBuffer() {
  thread_local std::vector<char> buffer;
  return buffer;
}

simdjson::padded_string_view Padded(std::string_view text) {
  std::vector<char>& buffer = PaddingBuffer();
  const std::size_t capacity = text.size() + simdjson::SIMDJSON_PADDING;
  if (buffer.size() < capacity) buffer.resize(capacity);
  std::memcpy(buffer.data(), text.data(), text.size());
  std::memset(buffer.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
  return simdjson::padded_string_view(buffer.data(), text.size(), buffer.size());
}

// One parser per thread: its buffers are reused from file to file.
dom::parser& Parser() {
  thread_local dom::parser parser;
  return parser;
}

void GiveBackLargeBuffers() {
  if (Parser().capacity() > kKeptBytes) Parser() = dom::parser{};
  if (PaddingBuffer().size() > kKeptBytes + simdjson::SIMDJSON_PADDING) std::vector<char>().swap(PaddingBuffer());
}

ItemSettingData ReadAnyLayout(std::string_view text) {
  const simdjson::padded_string_view padded = Padded(text);
  const dom::element root = Take(Parser().parse(padded.data(), padded.size(), false), "document");
  ItemSettingData data;
  Read(root, "document", data);
  // Any JSON object has the shape of a setting with every member missing; one without its name is not one.
  if (root.at_key("settingName").error()) Refuse("settingName", "missing");
  return data;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

SettingReadResult ReadSettingJson(std::string_view text) {
  SettingReadResult result;
  // Some editors put a byte-order mark before UTF-8 text; it is no part of the document.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  if (text.size() > kMaxSettingFileBytes) {
    result.error = "document: larger than a setting file may be";
    return result;
  }
  try {
    if (setting_json::ReadOurLayout(text, result.data.emplace())) {
      CompleteForSave(*result.data);
      return result;
    }
    result.data.reset();
    ItemSettingData data = ReadAnyLayout(text);
    CompleteForSave(data);
    result.data = std::move(data);
  } catch (const Refused& e) {
    result.error = e.what();
  } catch (const simdjson::simdjson_error& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    // Within the bounds above this does not happen on a machine with room for the app; if it does, the
    // file is refused and the listing goes on.
    result.data.reset();
    result.error = "document: not enough memory to read it";
  }
  GiveBackLargeBuffers();
  return result;
}

}  // namespace temset
