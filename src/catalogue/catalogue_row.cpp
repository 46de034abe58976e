/*
 * Turns catalogue text into Items, one line at a time. ForEachCatalogueRow cuts a line into 16
 * fixed columns, builds the Item from them, then hands each trailing assignment to Assign, which
 * finds the field by name and converts the text with the To... helpers. Bad input ends in Fail,
 * which throws, so rows before the bad one have already reached the callback. All slicing is done
 * with views into the caller's text, so the views in the notes last only as long as that text.
 */
#include "catalogue/catalogue_row.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "model/enum_names.h"

namespace temset {
namespace {

// Marked noreturn so that ToBool and ToEnum may end in a call to it without returning a value.
[[noreturn]] void Fail(int line, std::string_view what) {
  throw std::invalid_argument("catalogue line " + std::to_string(line) + ": " + std::string(what));
}

int ToInt(std::string_view text, int line) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end check is what rejects "12x",
  // which parses as 12. Empty text and values too large for int arrive as an error code.
  if (ec != std::errc() || end != text.data() + text.size()) Fail(line, "not a number: " + std::string(text));
  return value;
}

bool ToBool(std::string_view text, int line) {
  if (text == "true") return true;
  if (text == "false") return false;
  Fail(line, "not true/false: " + std::string(text));
}

template <class E, std::size_t N>
E ToEnum(const std::array<EnumMember<E>, N>& table, std::string_view text, int line) {
  if (auto value = MemberFromName(table, text)) return *value;
  Fail(line, "unknown member: " + std::string(text));
}

// A plain field given twice keeps the last value, while each upPotential appends a line; the
// caller owns the fixedLines counter and must start it at 0 for every item.
void Assign(Item& item, std::string_view field, std::string_view value, int line, int& fixedLines) {
  struct IntField {
    std::string_view name;
    int Item::*member;
  };
  // The array size must equal the number of entries. A larger size would leave trailing elements
  // with an empty name and a null member pointer, which an assignment such as "=5" would then
  // match.
  static constexpr std::array<IntField, 18> kIntFields{{
      {"basicMaxMP", &Item::basicMaxMP},   {"spellSTR", &Item::spellSTR},
      {"spellDEX", &Item::spellDEX},       {"spellINT", &Item::spellINT},
      {"spellLUK", &Item::spellLUK},       {"spellMaxHP", &Item::spellMaxHP},
      {"spellMaxMP", &Item::spellMaxMP},   {"spellATK", &Item::spellATK},
      {"spellMAG", &Item::spellMAG},       {"starforce", &Item::starforce},
      {"maxDF", &Item::maxDF},             {"basicMaxHP_Per", &Item::basicMaxHP_Per},
      {"basicMaxMP_Per", &Item::basicMaxMP_Per}, {"arc", &Item::arc},
      {"basicATK", &Item::basicATK},       {"basicMAG", &Item::basicMAG},
      {"basicCriPro", &Item::basicCriPro},   {"basicCriDamage", &Item::basicCriDamage},
  }};
  struct BoolField {
    std::string_view name;
    bool Item::*member;
  };
  static constexpr std::array<BoolField, 9> kBoolFields{{
      {"isStarForce", &Item::isStarForce},
      {"isNormalAdditional", &Item::isNormalAdditional},
      {"isLucky", &Item::isLucky},
      {"isGenesis", &Item::isGenesis},
      {"isSuperior", &Item::isSuperior},
      {"isBasicGrowth", &Item::isBasicGrowth},
      {"upPotentialPossible", &Item::upPotentialPossible},
      {"downPotentialPossible", &Item::downPotentialPossible},
      {"isAdditionalOption", &Item::isAdditionalOption},
  }};

  for (const auto& f : kIntFields)
    if (f.name == field) {
      item.*f.member = ToInt(value, line);
      return;
    }
  for (const auto& f : kBoolFields)
    if (f.name == field) {
      item.*f.member = ToBool(value, line);
      return;
    }
  if (field == "completedUpgrade") {
    item.SetCompletedUpgrade(ToInt(value, line));
  } else if (field == "reqClassGroup") {
    item.reqClassGroup = ToEnum(kCharacterClassGroupMembers, value, line);
  } else if (field == "reqClass") {
    auto cls = CharacterClassFromName(value);
    if (!cls) Fail(line, "unknown class: " + std::string(value));
    item.reqClass = *cls;
  } else if (field == "setName") {
    item.setName = ToEnum(kSetNameMembers, value, line);
  } else if (field == "weaponType") {
    item.weaponType = ToEnum(kWeaponTypeMembers, value, line);
  } else if (field == "upPotentialGrade") {
    item.upPotentialGrade = ToEnum(kOptionGradeMembers, value, line);
  } else if (field == "upPotential") {
    // Checked before the increment, so three lines fill slots 0 to 2 and a fourth throws instead
    // of writing past the end.
    if (fixedLines >= 3) Fail(line, "more than three fixed lines");
    item.upPotential[static_cast<std::size_t>(fixedLines++)] = Potential(value);
  } else {
    Fail(line, "unknown field: " + std::string(field));
  }
}

}  // namespace

void ForEachCatalogueRow(std::string_view table, const std::function<void(Item&&, const CatalogueRowNotes&)>& add) {
  CatalogueRowNotes notes;
  int line = 0;
  while (!table.empty()) {
    const auto eol = table.find('\n');
    std::string_view row = table.substr(0, eol);
    table = eol == std::string_view::npos ? std::string_view{} : table.substr(eol + 1);
    // Counted before blank and comment lines are skipped, so reported numbers match the lines of
    // the text.
    ++line;
    // Drops the carriage return of CRLF line ends, which would otherwise stick to the last column
    // or value.
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (row.empty() || row.front() == '#') continue;

    std::array<std::string_view, 16> col{};
    std::size_t n = 0;
    std::size_t start = 0;
    std::string_view rest;
    // Fields 1 to 16 go into col. If a seventeenth exists, rest takes everything from its start,
    // tabs included; a row with exactly 16 columns leaves rest empty.
    for (;;) {
      const auto tab = row.find('\t', start);
      const auto field = row.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
      if (n < col.size()) {
        col[n++] = field;
      } else {
        rest = row.substr(start);
        break;
      }
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (n < col.size()) Fail(line, "fewer than 16 columns");

    // Columns 0 and 1 are the kind and the name, so the 14 calls of next() below read columns 2 to
    // 15.
    int c = 2;
    auto next = [&] { return ToInt(col[static_cast<std::size_t>(c++)], line); };
    const ItemType kind = ToEnum(kItemTypeMembers, col[0], line);
    // Each initializer in a declaration finishes before the next one starts, which keeps the
    // columns in order. Calling next() directly in the constructor's argument list would leave the
    // order unspecified.
    const int reqLev = next(), str = next(), dex = next(), intel = next(), luk = next(), hp = next(), atk = next(),
              mag = next(), boss = next(), ignore = next(), all = next(), damage = next(), upgrades = next(),
              scissors = next();
    Item item(kind, std::string(col[1]), reqLev, str, dex, intel, luk, hp, atk, mag, boss, ignore, all, damage,
              upgrades, scissors);

    int fixedLines = 0;
    // The same notes object serves every row, so it is reset here; a callback that wants to keep
    // its contents must copy them.
    notes.assignments.clear();
    notes.standIn = false;
    while (!rest.empty()) {
      const auto tab = rest.find('\t');
      const std::string_view assignment = rest.substr(0, tab);
      rest = tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
      // Doubled or trailing tabs are tolerated.
      if (assignment.empty()) continue;
      if (assignment == kStandInMark) {
        if (notes.standIn) Fail(line, "second stand-in mark");
        notes.standIn = true;
        continue;
      }
      // Only the first '=' splits, so a value may itself contain one.
      const auto eq = assignment.find('=');
      if (eq == std::string_view::npos) Fail(line, "assignment without '=': " + std::string(assignment));
      Assign(item, assignment.substr(0, eq), assignment.substr(eq + 1), line, fixedLines);
      notes.assignments.push_back({assignment.substr(0, eq), assignment.substr(eq + 1)});
    }
    add(std::move(item), notes);
  }
}

}  // namespace temset
