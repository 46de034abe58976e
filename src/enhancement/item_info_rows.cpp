// The rows of the item detail panel: stat rows with their layers, counters, potentials, exceptional
// lines and soul.
#include <algorithm>
#include <cstdint>

#include "enhancement/item_info.h"
#include "enhancement/stat_layer_colors.h"
#include "model/my_extension.h"

namespace temset {
namespace {

constexpr std::string_view kRaisedTotal = "<color=#0085A9>+";
constexpr std::string_view kPlainTotal = "<color=#000000>+";
constexpr std::string_view kCloseColor = "</color>";
constexpr std::string_view kNoPotential = "해당 사항 없음";

constexpr Color kRaisedCaption{0, 150 / 255.0f, 191 / 255.0f, 1};
constexpr Color kPlainCaption{1, 1, 1, 1};

// Gives only the opening tag; ConvertStatsToString adds the closing one.
std::string_view LayerColor(stats layer) {
  switch (layer) {
    case stats::Additional:
      return kBonusLayer;
    case stats::Spell:
      return kScrollLayer;
    case stats::StarForce:
      return kStarForceLayer;
    default:
      // Not a layer shown beside the basic value; written in the plain text colour.
      return " <color=#000000>";
  }
}

// The tests run from the largest total down, so the total wins over the remaining count: with a
// total of 50 and 0 remaining, the second text is shown. Only at a total of 10 or less does the
// remaining count decide, and a negative one falls through to the last text.
std::string TradeStatusText(const Item& item) {
  if (item.totalScissors > 100) return "무한 교환";
  if (item.totalScissors > 10) return "무한 교환(가위 필요)";
  if (item.remainingScissors >= 1) return std::to_string(item.remainingScissors) + "회";
  if (item.remainingScissors == 0) return "장착시 교환 불가";
  return "교환 불가";
}

// A missing line becomes an empty string, which ShowPotential counts as nothing to show.
std::string LineText(const std::optional<Potential>& line) { return line ? line->ToString() : std::string(); }

}  // namespace

// Takes the layers in the order basic, additional, spell, star force, and writes their sum
// followed by the parts when a layer adds to the basic value.
void ItemInfo::ChangeText(int stats1, int stats2, int stats3, int stats4, bool isPercent, InfoRow i) {
  const auto row = static_cast<std::size_t>(i);
  // Exact in int: every layer lies within the stat bound, so this is the sum combat power counts.
  const int total = stats1 + stats2 + stats3 + stats4;
  // A sum of zero or less hides the whole row, even when single layers are not zero, as with 5 and
  // -5.
  if (total <= 0) {
    widgets.textParents[row].SetActive(false);
    return;
  }
  widgets.textParents[row].SetActive(true);
  const std::string p = isPercent ? "%" : "";
  Label& caption = widgets.textNames[row];

  // With the basic value alone there is nothing to break down, so the row reads just "+10" or
  // "+10%".
  if (stats2 == 0 && stats3 == 0 && stats4 == 0) {
    caption.SetColor(kPlainCaption);
    widgets.texts[row].SetText("+" + std::to_string(total) + p);
    return;
  }
  // Compares with the basic value, not with zero: 10 with layers 5 and -7 gives 8, which keeps the
  // plain colours though the parts are still listed. Layers that cancel out are treated the same
  // way.
  const bool raised = total > stats1;
  caption.SetColor(raised ? kRaisedCaption : kPlainCaption);
  std::string text(raised ? kRaisedTotal : kPlainTotal);
  text += std::to_string(total) + p;
  text += kCloseColor;
  // Leaving out tags and exact spacing, 10, 5, 0 and 3 read "+18(10 +5 +3)"; a layer of zero
  // leaves no trace.
  text += "(" + std::to_string(stats1) + " ";
  text += ConvertStatsToString(stats2, stats::Additional, p);
  text += ConvertStatsToString(stats3, stats::Spell, p);
  text += ConvertStatsToString(stats4, stats::StarForce, p);
  text += ")";
  widgets.texts[row].SetText(std::move(text));
}

std::string ItemInfo::ConvertStatsToString(int number, stats _stats, const std::string& p) const {
  if (number == 0) return {};
  // A negative value takes the negative colour whatever its layer, and std::to_string supplies its
  // minus sign, so only positive values get a "+" added.
  std::string text(number > 0 ? LayerColor(_stats) : kNegativeLayer);
  if (number > 0) text += " +";
  text += std::to_string(number) + p;
  text += kCloseColor;
  return text;
}

// The colours are opening tags, which ConvertToColorString or the heading closes.
// OptionGrade::None and unlisted grades get noneColor.
std::string ItemInfo::ConvertGardeToColorString(OptionGrade optionGrade) const {
  switch (optionGrade) {
    case OptionGrade::Rare:
      return rareColor;
    case OptionGrade::Epic:
      return epicColor;
    case OptionGrade::Unique:
      return uniqueColor;
    case OptionGrade::Legendary:
      return legendaryColor;
    default:
      return noneColor;
  }
}

std::string ItemInfo::ConvertToColorString(const std::string& potential, const std::string& colorStr) {
  return colorStr + potential + std::string(kCloseColor);
}

// The argument order matters: ChangeText colours each layer by its position, so swapping two would
// leave the total right but show the parts in each other's colours.
void ItemInfo::ShowStatRows(const Item& item) {
  const Item& t = item;
  using R = InfoRow;
  ChangeText(t.basicSTR, t.additionalSTR, t.spellSTR, t.starforceSTR(), false, R::STR);
  ChangeText(t.basicDEX, t.additionalDEX, t.spellDEX, t.starforceDEX(), false, R::DEX);
  ChangeText(t.basicINT, t.additionalINT, t.spellINT, t.starforceINT(), false, R::INT);
  ChangeText(t.basicLUK, t.additionalLUK, t.spellLUK, t.starforceLUK(), false, R::LUK);
  ChangeText(t.basicMaxHP, t.additionalMaxHP, t.spellMaxHP, t.starforceMaxHP(), false, R::MaxHP);
  ChangeText(t.basicMaxMP, t.additionalMaxMP, t.spellMaxMP, t.starforceMaxMP, false, R::MaxMP);
  // Stats with a single figure pass zeros for the other layers and so take the short form without
  // a breakdown.
  ChangeText(t.basicMaxHP_Per, 0, 0, 0, true, R::MaxHP_Per);
  ChangeText(t.basicMaxMP_Per, 0, 0, 0, true, R::MaxMP_Per);
  ChangeText(t.maxDF, 0, 0, 0, false, R::DF);
  ChangeText(t.basicATK, t.additionalATK, t.spellATK, t.starforceATK(), false, R::ATK);
  ChangeText(t.basicMAG, t.additionalMAG, t.spellMAG, t.starforceMAG(), false, R::MAG);
  ChangeText(t.basicBossATK, t.additionalBossATK, t.spellBossATK, t.starforceBossATK, true, R::BossATK);
  ChangeText(t.basicIgnoreDF, t.additionalIgnoreDF, t.spellIgnoreDF, t.starforceIgnoreDF, true, R::IgnoreDF);
  ChangeText(t.basicAllStats, t.additionalAllStats, t.spellAllStats, t.starforceAllStats, true, R::AllStats);
  ChangeText(t.basicDamage, t.additionalDamage, t.spellDamage, t.starforceDamage, true, R::Damage);
  ChangeText(t.arc, 0, 0, 0, false, R::Arc);
  ChangeText(t.basicCriPro, 0, 0, 0, true, R::CriPro);
  ChangeText(t.basicCriDamage, 0, 0, 0, true, R::CriDamage);
}

// Writes the heading and all three lines on both paths, because the labels keep the text of the
// item shown before.
void ItemInfo::ShowPotential(OptionGrade grade, const std::array<std::optional<Potential>, 3>& lines,
                             const PotentialRows& rows) {
  ItemInfoWidgets& w = widgets;
  const std::string caption(rows.caption);
  // A grade without a single line to show reads as no potential, not as a heading over blank rows.
  const bool noLines = std::all_of(lines.begin(), lines.end(), [](const auto& l) { return LineText(l).empty(); });
  if (grade == OptionGrade::None || noLines) {
    w.name(rows.heading).SetText(noneColor + caption + std::string(kCloseColor));
    w.text(rows.lines[0]).SetText(impossibleColor + std::string(kNoPotential) + std::string(kCloseColor));
    w.text(rows.lines[1]).SetText({});
    w.text(rows.lines[2]).SetText({});
    return;
  }
  const std::string c = ConvertGardeToColorString(grade);
  w.name(rows.heading)
      .SetText(c + caption + "(" + std::string(MyExtension::ToFriendlyString(grade)) + ")" + std::string(kCloseColor));
  // The lines share the heading's grade colour. A missing line among filled ones is written as an
  // empty coloured text, which clears its row.
  for (std::size_t k = 0; k < lines.size(); ++k) w.text(rows.lines[k]).SetText(ConvertToColorString(LineText(lines[k]), c));
}

// Unlike the potential rows, the exceptional and soul rows are hidden when the item has none;
// their old texts may stay, since they are written again before the rows are next shown.
void ItemInfo::ShowExtras(const Item& item) {
  ItemInfoWidgets& w = widgets;
  w.text(InfoRow::Upgrades).SetText(std::to_string(item.remainingUpgrade) + "회");
  w.text(InfoRow::Trade).SetText(TradeStatusText(item));
  ShowPotential(item.upPotentialGrade, item.upPotential, kPotentialRows);
  ShowPotential(item.downPotentialGrade, item.downPotential, kAdditionalPotentialRows);

  const bool exceptional = !item.exceptionalOption.empty();
  w.parent(InfoRow::Exceptional).SetActive(exceptional);
  if (exceptional) {
    std::string lines;
    for (std::size_t k = 0; k < item.exceptionalOption.size(); ++k) {
      // The break goes between lines only, so two options give two lines with no blank one after
      // them.
      if (k > 0) lines += '\n';
      lines += item.exceptionalOption[k].ToString();
    }
    w.text(InfoRow::Exceptional).SetText(std::move(lines));
  }

  // The soul's name alone decides both rows: a soul without an option shows an empty option row,
  // and an option without a soul name is not shown.
  const bool soul = !item.soul.empty();
  w.parent(InfoRow::Soul).SetActive(soul);
  w.parent(InfoRow::SoulOption).SetActive(soul);
  if (soul) {
    w.text(InfoRow::Soul).SetText(item.soul + " 적용");
    w.text(InfoRow::SoulOption).SetText(LineText(item.soulOption));
  }
}

}  // namespace temset
