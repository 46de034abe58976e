/*
 * Compares two settings row by row and marks in colour what differs. CompareRowHeads fixes the
 * rows and their order, and CompareSettings walks that list and pushes one row per head, so a row
 * and its head share an index; ShownRows depends on this to filter the rows by section. Values
 * become text first, and the helpers then compare those texts part by part, with the numbers
 * deciding which side is coloured as higher.
 */
#include "evaluation/setting_compare.h"

#include <array>
#include <charconv>

#include "evaluation/power_gain.h"
#include "evaluation/slots.h"
#include "model/my_extension.h"

namespace temset {
namespace {

constexpr std::string_view kNone = "없음";
constexpr std::string_view kUnknown = "-";  // a factor of a setting that shows no figure

// %.12g: enough digits for every factor, none of a double's noise (1.1 x 1.65 reads 1.815).
std::string Decimal(double value) {
  // Twelve significant digits with sign, point and exponent fit well within 32 characters, and
  // to_chars does not depend on the locale. It writes no terminator, hence the string built from
  // the two pointers.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 12);
  return ec == std::errc() ? std::string(buf, end) : std::string(kUnknown);
}

std::string Tagged(std::string_view color, const std::string& text) {
  return "<color=" + std::string(color) + ">" + text + "</color>";
}

// One side's parts, each line of a cell.
using Parts = std::vector<std::string>;

// The break goes before each part but the first, so a cell has no empty last line.
std::string Joined(const Parts& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "\n" : "") + parts[i];
  return text;
}

// Every part without a like part at the same place on the other side is marked in `color` (one for each side).
CompareRow MarkParts(std::string caption, const Parts& left, const Parts& right, std::string_view leftColor,
                     std::string_view rightColor) {
  // Parts are matched by position, not searched for: {A, B} against {A, C, D} marks B on the left
  // and C and D on the right. Both calls of `mark` add to the same row.differs.
  CompareRow row{std::move(caption), {}, {}, false};
  const auto mark = [&](const Parts& mine, const Parts& other, std::string_view color) {
    Parts shown;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      const bool same = i < other.size() && other[i] == mine[i];
      row.differs = row.differs || !same;
      shown.push_back(same ? mine[i] : Tagged(color, mine[i]));
    }
    return Joined(shown);
  };
  row.left = mark(left, right, leftColor);
  row.right = mark(right, left, rightColor);
  row.differs = row.differs || left.size() != right.size();
  return row;
}

CompareRow TextRow(std::string caption, const Parts& left, const Parts& right) {
  return MarkParts(std::move(caption), left, right, kCompareChanged, kCompareChanged);
}

// A figure where more is more combat power: the larger side in one colour, the smaller in the other.
template <class T>
CompareRow RankedRow(std::string caption, T left, T right, const std::string& leftText, const std::string& rightText) {
  // Two values that read the same after rounding count as equal, so no colour appears on figures
  // that look identical. Equal values with different texts are still marked, but neither as
  // higher.
  if (leftText == rightText || left == right) return TextRow(std::move(caption), {leftText}, {rightText});
  return MarkParts(std::move(caption), {leftText}, {rightText}, left > right ? kCompareHigher : kCompareLower,
                   right > left ? kCompareHigher : kCompareLower);
}

// An empty slot has one part and a filled one four: name, stars, potential grade and additional
// grade. Against an empty slot all four are therefore marked, while two filled slots that differ
// in stars alone have just that line marked.
Parts SlotParts(const Item& item) {
  if (item.IsEmpty()) return {std::string(kNone)};
  const std::string grades[2] = {item.upPotentialGrade == OptionGrade::None
                                     ? std::string(kNone)
                                     : std::string(MyExtension::ToFriendlyString(item.upPotentialGrade)),
                                 item.downPotentialGrade == OptionGrade::None
                                     ? std::string(kNone)
                                     : std::string(MyExtension::ToFriendlyString(item.downPotentialGrade))};
  return {item.name, (item.isAmazing ? "놀장 " : "") + std::to_string(item.starforce) + "성", "잠재 " + grades[0],
          "에디셔널 " + grades[1]};
}

std::string LevelText(const PlusStat& plusStat) {
  return std::to_string(plusStat.Level) + (plusStat.isReboot ? " · 리부트" : "");
}

// Counts the slots of the same kind, and how many of them come up to and including `slot`. The
// third of four like slots gets " 3" after its kind, and a kind with a single slot gets no number.
std::string SlotCaption(int slot) {
  const ItemType kind = TypeFromIndex(slot);
  int count = 0, place = 0;
  for (int s = 0; s < static_cast<int>(kSlotCount); ++s) {
    if (TypeFromIndex(s) != kind) continue;
    ++count;
    if (s <= slot) ++place;
  }
  std::string caption(MyExtension::ToFriendlyString(kind));
  // Rings and pendants by their place in the equipment window's column, top first.
  return count > 1 ? caption + " " + std::to_string(place) : caption;
}

// The factors of a figure and how each reads.
struct FactorRow {
  // Ties the factor to its head: CompareRowHeads copies the key and CompareSettings looks the
  // factor up by it, so keys must be unique in the table.
  std::string_view key;
  std::string_view caption;
  double (*value)(const CombatPower::Factors&);
  std::string (*text)(double);
};

std::string Multiplier(double value) { return "×" + Decimal(value); }

constexpr std::string_view kAttackCaption = "공격력";
constexpr std::string_view kMagicCaption = "마력";

// The order here is the order of the factor rows on screen. A new factor needs an entry here and a
// larger array size; its head and its row then follow from the table. The lambdas capture nothing,
// which lets them convert to plain function pointers.
constexpr std::array<FactorRow, 7> kFactorRows{{
    {"mainStat", "주스탯", [](const CombatPower::Factors& f) { return f.mainStat; }, Decimal},
    {"secondaryStat", "부스탯", [](const CombatPower::Factors& f) { return f.secondaryStat; }, Decimal},
    {"stat", "스탯 계수 (4 × 주스탯 + 부스탯) / 100", [](const CombatPower::Factors& f) { return f.stat; }, Decimal},
    // Magic attack for a magician: the row's caption follows.
    {"attack", kAttackCaption, [](const CombatPower::Factors& f) { return static_cast<double>(f.attack); }, Decimal},
    {"damage", "데미지 + 보스 데미지", [](const CombatPower::Factors& f) { return f.damage; }, Multiplier},
    {"critical", "크리티컬 데미지", [](const CombatPower::Factors& f) { return f.critical; }, Multiplier},
    {"final", "최종 배율", [](const CombatPower::Factors& f) { return f.final; }, Multiplier},
}};

CompareRow FactorCompareRow(const FactorRow& f, const PowerFigure& a, const PowerFigure& b) {
  const auto side = [&f](const PowerFigure& p) {
    return p.factors.power ? f.text(f.value(p.factors)) : std::string(kUnknown);
  };
  // A side without a figure says nothing of how it is measured.
  const bool leftMagic = a.factors.power && a.factors.magic, rightMagic = b.factors.power && b.factors.magic;
  // With a figure on one side only, that side decides the caption: a left side without one and a
  // magic right side give 마력.
  std::string caption(f.key == "attack" && (leftMagic || rightMagic) ? kMagicCaption : f.caption);
  // Two sides without a figure both read "-" and do not differ; one such side makes the row differ
  // without ranking it.
  if (!a.factors.power || !b.factors.power) return TextRow(std::move(caption), {side(a)}, {side(b)});
  if (f.key == "attack" && leftMagic != rightMagic) {
    // One is measured by attack, the other by magic attack: each value says which, and neither is larger.
    const auto named = [&side](const PowerFigure& p) {
      return std::string(p.factors.magic ? kMagicCaption : kAttackCaption) + " " + side(p);
    };
    // The names make the texts differ even when the numbers agree: 공격력 100 against 마력 100 is
    // marked as changed on both sides.
    return TextRow(std::string(kAttackCaption) + " / " + std::string(kMagicCaption), {named(a)}, {named(b)});
  }
  return RankedRow(std::move(caption), f.value(a.factors), f.value(b.factors), side(a), side(b));
}

}  // namespace

const std::vector<CompareRowHead>& CompareRowHeads() {
  // Built once on first use and kept for the whole run, so the returned reference stays valid.
  static const std::vector<CompareRowHead> heads = [] {
    std::vector<CompareRowHead> h{{"class", "setting", "직업"},
                                  {"level", "setting", "레벨"},
                                  {"power", "figure", "전투력"},
                                  {"factorsHeading", "heading", "전투력 계산"}};
    for (const FactorRow& f : kFactorRows) h.push_back({std::string(f.key), "factor", std::string(f.caption)});
    h.push_back({"slotsHeading", "heading", "장비"});
    for (int s = 0; s < static_cast<int>(kSlotCount); ++s)
      h.push_back({"slot" + std::to_string(s), "slot", SlotCaption(s), s});
    return h;
  }();
  return heads;
}

SettingComparison CompareSettings(const ItemSettingData& left, const ItemSettingData& right,
                                  const SetOptionPrefabs& setCards) {
  const PowerFigure a = FigureOf(left, setCards), b = FigureOf(right, setCards);
  SettingComparison c;
  c.leftName = left.settingName;
  c.rightName = right.settingName;
  // The order of the arguments gives the sign: a right side that is stronger yields a positive
  // change.
  c.change = PowerChange(a, b);
  if (!c.change) {
    c.difference = kNoDifference;
  } else {
    const std::string signedText = SignedPower(*c.change);
    // No change is left without a colour, as it is neither a gain nor a loss.
    c.difference = *c.change == 0 ? signedText : Tagged(*c.change > 0 ? kCompareHigher : kCompareLower, signedText);
  }
  // Each branch must push exactly one row, or the later rows would slip out of step with their
  // heads.
  for (const CompareRowHead& head : CompareRowHeads()) {
    if (head.kind == "heading") {
      c.rows.push_back({head.caption, {}, {}, false});
    } else if (head.key == "class") {
      c.rows.push_back(TextRow(head.caption, {std::string(MyExtension::ToFriendlyString(left.charaacterClass))},
                               {std::string(MyExtension::ToFriendlyString(right.charaacterClass))}));
    } else if (head.key == "level") {
      c.rows.push_back(TextRow(head.caption, {LevelText(left.plusStat)}, {LevelText(right.plusStat)}));
    } else if (head.key == "power") {
      // A change exists just when both sides have a figure, so both powers may be dereferenced in
      // the first case.
      c.rows.push_back(c.change ? RankedRow(head.caption, *a.factors.power, *b.factors.power, a.text, b.text)
                                : TextRow(head.caption, {a.text}, {b.text}));
    } else if (head.kind == "slot") {
      const auto slot = static_cast<std::size_t>(head.argument);
      c.rows.push_back(TextRow(head.caption, SlotParts(left.items[slot]), SlotParts(right.items[slot])));
    } else {
      // Factor heads come from this same table, so exactly one entry matches.
      for (const FactorRow& f : kFactorRows)
        if (f.key == head.key) c.rows.push_back(FactorCompareRow(f, a, b));
    }
  }
  return c;
}

std::vector<bool> ShownRows(const SettingComparison& comparison, bool onlyDifferences) {
  const auto& heads = CompareRowHeads();
  std::vector<bool> shown(comparison.rows.size(), true);
  if (!onlyDifferences) return shown;
  // The size serves as "no heading yet", which covers the rows before the first heading.
  std::size_t heading = shown.size();  // the heading of the section being walked, if any
  for (std::size_t k = 0; k < shown.size() && k < heads.size(); ++k) {
    if (heads[k].kind == "heading") {
      heading = k;
      shown[k] = false;  // until a row of its section shows
      continue;
    }
    shown[k] = comparison.rows[k].differs || heads[k].key == "power";
    // A heading is shown in retrospect: it sits at row 11 for the slots, and a difference in row
    // 14 turns it back on. If no row of its section shows, it stays hidden.
    if (shown[k] && heading < shown.size()) shown[heading] = true;
  }
  return shown;
}

}  // namespace temset
