/*
 * Prints the item catalogue, either whole as JSON or one kind as a table. CatalogueCommand takes
 * exactly one argument: `--json`, or a kind that ListIndex turns into the index of a list for
 * PrintTable. Results go to `out`; a wrong call gets the usage on `err` and status 2.
 */
#include <algorithm>
#include <cctype>

#include "catalogue/item_dictionary.h"
#include "cli_commands.h"
#include "model/enum_names.h"
#include "model/my_extension.h"
#include "platform/utf8.h"
#include "storage/setting_json.h"

namespace temset::cli {
namespace {

constexpr const char* kUsage =
    "usage: temset-cli catalogue --json\n"
    "       temset-cli catalogue KIND    (KIND: Ring, Pocket, Pendant, Weapon, ... Heart, or 0-20)\n";

// The width is in terminal columns, not bytes: "번호" has 6 bytes but takes 4 columns, so a width of
// 5 adds one space. Longer text is left whole.
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t w = DisplayWidth(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

// Takes a number or a member's name and returns -1 for anything else.
int ListIndex(const std::string& kind) {
  // The parameter is unsigned char because isdigit is undefined for negative values, which the
  // bytes of Korean text can be.
  if (!kind.empty() && std::all_of(kind.begin(), kind.end(), [](unsigned char c) { return std::isdigit(c); })) {
    // With two digits at most, stoi cannot overflow: "07" gives 7, while "007" is refused.
    const int k = kind.size() <= 2 ? std::stoi(kind) : -1;
    return k >= 0 && k <= static_cast<int>(ItemType::Heart) ? k : -1;
  }
  const auto type = MemberFromName(kItemTypeMembers, kind);
  if (!type) return -1;
  const int k = static_cast<int>(*type);
  // Names keep to the same range as numbers, so a member outside it is never used as a list index.
  return k >= 0 && k <= static_cast<int>(ItemType::Heart) ? k : -1;
}

void PrintJson(const ItemDictionary& catalogue, std::ostream& out) {
  out << "[\n";
  for (std::size_t k = 0; k < catalogue.itemListList.size(); ++k) {
    const auto& list = *catalogue.itemListList[k];
    out << "    [";
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The comma goes in front of each item but the first, so none is left after the last.
      out << (i == 0 ? "\n        " : ",\n        ") << WriteItemJson(list[i], true, 2);
    }
    // An empty list closes on the line it opened on, as "[]".
    out << (list.empty() ? "]" : "\n    ]") << (k + 1 < catalogue.itemListList.size() ? ",\n" : "\n");
  }
  out << "]\n";
}

// A stand-in's name may differ from the game's; its last column says so.
constexpr const char* kStandInNote = "대체 이름";

void PrintTable(const ItemDictionary& catalogue, std::size_t k, std::ostream& out) {
  const std::vector<Item>& list = *catalogue.itemListList[k];
  std::size_t nameWidth = DisplayWidth("이름");
  std::size_t setWidth = DisplayWidth("세트");
  // Used for measuring as well as printing, so the column fits exactly what is shown.
  auto setOf = [](const Item& item) {
    return item.setName == SetName::NULL_ ? std::string("-") : std::string(MyExtension::ToFriendlyString(item.setName));
  };
  // A first pass finds the widest name and set, starting from the widths of the headings; the rows
  // are printed in a second one.
  for (const Item& item : list) {
    nameWidth = std::max(nameWidth, DisplayWidth(item.name));
    setWidth = std::max(setWidth, DisplayWidth(setOf(item)));
  }
  out << Padded("번호", 5) << ' ' << Padded("이름", nameWidth) << ' ' << Padded("레벨", 5) << ' '
      << Padded("직업군", 16) << ' ' << Padded("세트", setWidth) << ' ' << "비고\n";
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Item& item = list[i];
    std::string line = Padded(std::to_string(i), 5) + ' ' + Padded(item.name, nameWidth) + ' ' +
                       Padded(std::to_string(item.reqLev), 5) + ' ' +
                       Padded(std::string(MyExtension::ToFriendlyString(item.reqClassGroup)), 16) + ' ';
    // The set is padded only when a note follows it, which keeps trailing spaces off the other
    // rows.
    line += catalogue.IsStandIn(k, i) ? Padded(setOf(item), setWidth) + ' ' + kStandInNote : setOf(item);
    out << line << '\n';
  }
}

}  // namespace

int CatalogueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << kUsage;
    return 2;
  }
  const ItemDictionary catalogue;
  if (args[0] == "--json") {
    PrintJson(catalogue, out);
    return 0;
  }
  const int k = ListIndex(args[0]);
  if (k < 0) {
    err << "temset-cli: unknown kind '" << args[0] << "'\n" << kUsage;
    return 2;
  }
  PrintTable(catalogue, static_cast<std::size_t>(k), out);
  return 0;
}

std::size_t DisplayWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    // A successful call moves `i` past the character, as the loop has no step of its own. A byte
    // that does not decode counts as one column and is skipped alone, so the loop still reaches
    // the end. "a가" gives 1 + 2 = 3.
    if (!utf8::NextCodePoint(text, i, cp)) {
      ++i;
      ++width;
      continue;
    }
    // Hangul jamo, CJK, Hangul syllables and full-width forms take two columns.
    const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
    width += wide ? 2 : 1;
  }
  return width;
}

}  // namespace temset::cli
