/*
 * Holds the tables of panel operations for the show and edit commands, with the parsers and help
 * texts their rows point to. FindVerb picks a row by its leading words, the row's parse checks the
 * remaining words, and the VerbCall it returns holds either a function to run on a PanelSession or
 * a usage message. Parsing never touches a session, so a whole command line can be checked before
 * anything runs. Parsers check form and count only; whether an option number exists in a panel's
 * list is left to the panel. The label functions build the help from the panels' own lists, so the
 * printed numbers are those the user types.
 */
#include "panel_verbs.h"

#include <ostream>

#include "enhancement/additional_manager.h"
#include "rules/exceptional_parts.h"
#include "rules/growth_items.h"
#include "screens/bonus_panel_host.h"
#include "screens/spell_panel_host.h"
#include "screens/cube_panel_host.h"
#include "screens/exceptional_panel_host.h"
#include "screens/growth_panel_host.h"
#include "screens/soul_panel_host.h"
#include "screens/star_panel_host.h"

namespace temset::cli {
namespace {

using Run = std::function<Outcome(PanelSession&)>;
using Args = std::span<const std::string>;

// A plain option number: digits only, not too many of them to hold.
bool ParseNumber(std::string_view text, int& value) {
  // Six digits at most keep the result at or below 999999, so the multiplication below can't
  // overflow an int. Signs and spaces are refused, and "007" reads as 7.
  if (text.empty() || text.size() > 6) return false;
  value = 0;
  for (const char c : text) {
    // A bad character leaves the digits read so far in value: "12a" returns false with value at
    // 12. Callers must use value only after true.
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Exactly one part of the returned pair is filled, as in the other parsers: run on success, usage
// on failure. Callers test usage first.
VerbCall NoArgs(Args args, Run run) {
  if (!args.empty()) return {{}, "takes no arguments"};
  return {std::move(run), {}};
}

VerbCall WithAmazingBonuses(Args args, std::function<Outcome(PanelSession&, const AmazingBonuses&)> run) {
  AmazingBonuses bonuses;
  for (const std::string& arg : args) {
    int n = 0;
    // Each branch also requires that its bonus is not set yet, so a repeated word such as "atk
    // atk" falls through to the else and is refused like an unknown one. The order of the words
    // doesn't matter.
    if (arg == "atk" && !bonuses.attack) {
      bonuses.attack = true;
    } else if (arg == "hp" && !bonuses.maxHP) {
      bonuses.maxHP = true;
    } else if (arg.starts_with("stat=") && !bonuses.stat && ParseNumber(std::string_view(arg).substr(5), n)) {
      bonuses.stat = n;
    } else {
      return {{}, "'" + arg + "' is not atk, stat=N or hp, each at most once"};
    }
  }
  // The bonuses are captured by value, because the call runs after this function has returned and
  // its locals are gone.
  return {[bonuses, run = std::move(run)](PanelSession& s) { return run(s, bonuses); }, {}};
}

VerbCall WithBonusLines(Args args) {
  if (args.empty()) return {{}, "needs K:V for at least one line"};
  std::vector<BonusChoice> lines;
  for (const std::string& arg : args) {
    const std::size_t colon = arg.find(':');
    BonusChoice line;
    // The test for a missing colon must come first. Without it "12" would pass as 12:12, since
    // substr(0, npos) is the whole word and npos + 1 wraps to 0. Only the first colon splits, so
    // "1:2:3" fails on the value "2:3", and "3:" fails on an empty value.
    if (colon == std::string::npos || !ParseNumber(std::string_view(arg).substr(0, colon), line.kind) ||
        !ParseNumber(std::string_view(arg).substr(colon + 1), line.value))
      return {{}, "'" + arg + "' is not K:V (two option numbers)"};
    lines.push_back(line);
  }
  return {[lines](PanelSession& s) { return s.bonus().Apply(lines); }, {}};
}

// "upper" or "lower", the grade option G and, to apply, the options of the three line lists (none for G 0).
VerbCall WithPotential(Args args, bool apply) {
  if (args.empty() || (args[0] != "upper" && args[0] != "lower")) return {{}, "needs upper or lower first"};
  const PotentialSide side = args[0] == "upper" ? PotentialSide::Up : PotentialSide::Down;
  int grade = 0;
  // The size is tested before args[1] is read, and it also makes subspan(2) below valid; with just
  // two words that span is empty.
  if (args.size() < 2 || !ParseNumber(args[1], grade)) return {{}, "needs the grade option G after " + args[0]};
  std::vector<int> lines;
  for (const std::string& arg : args.subspan(2)) {
    int n = 0;
    if (!ParseNumber(arg, n)) return {{}, "'" + arg + "' is not an option number"};
    lines.push_back(n);
  }
  if (!apply) {
    if (!lines.empty()) return {{}, "takes upper or lower and G only"};
    return {[side, grade](PanelSession& s) { return s.cube().Show(side, grade); }, {}};
  }
  // Grade 0 passes with an empty list, while any other grade needs exactly three numbers. "upper 2
  // 4 0 1" thus becomes side Up, grade 2 and lines {4, 0, 1}, and "upper 0" reaches Apply with no
  // lines.
  if (grade == 0 && !lines.empty()) return {{}, "grade 0 clears the potential and takes no line options"};
  if (grade != 0 && lines.size() != 3) return {{}, "needs the options N1 N2 N3 of the three lines"};
  return {[side, grade, lines](PanelSession& s) { return s.cube().Apply(side, grade, lines); }, {}};
}

// Soul option S and, to apply, its option O.
VerbCall WithSoul(Args args, bool apply) {
  const std::size_t wanted = apply ? 2 : 1;
  int soul = 0, option = 0;
  // The count is compared first, so args[0] exists when it is read, and args[1] is read only when
  // two words were asked for.
  if (args.size() != wanted || !ParseNumber(args[0], soul) || (apply && !ParseNumber(args[1], option)))
    return {{}, apply ? "needs the soul option S and its option O" : "needs the soul option S"};
  if (!apply) return {[soul](PanelSession& s) { return s.soul().Show(soul); }, {}};
  return {[soul, option](PanelSession& s) { return s.soul().Apply(soul, option); }, {}};
}

// The four growth amounts, STR DEX INT LUK.
VerbCall WithGrowth(Args args) {
  GrowthValues amounts{};
  // The amounts are matched by position, so each must be given, with 0 for a stat that does not
  // grow.
  if (args.size() != amounts.size()) return {{}, "needs the four amounts STR DEX INT LUK"};
  for (std::size_t k = 0; k < amounts.size(); ++k)
    if (!ParseNumber(args[k], amounts[k])) return {{}, "'" + args[k] + "' is not an amount"};
  return {[amounts](PanelSession& s) { return s.growth().Apply(amounts); }, {}};
}

// Puts each option's index before its text, so {"a", "b"} gives "0 a | 1 b". The order of the list
// must be that of the panel's chooser, or the help would name the wrong numbers.
std::string Numbered(const std::vector<std::string>& options) {
  std::string text;
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (k > 0) text += " | ";
    text += std::to_string(k) + " " + options[k];
  }
  return text;
}

// View 0 is the star force view and view 1 the amazing one, as the labels below use them; at()
// throws if the panel offers fewer views.
std::vector<std::string> StarForceLabels() { return {"view: " + StarPanelHost::ViewOptions().at(0)}; }

std::vector<std::string> AmazingLabels() {
  // One option list per bonus, in the order attack, stat, HP. Attack and HP are plain switches on
  // the command line, so their labels name option 1 only, while stat takes a number.
  const auto bonus = StarPanelHost::FirstStepBonusOptions();
  return {"view: " + StarPanelHost::ViewOptions().at(1), "atk: option 1 of " + Numbered(bonus[0]),
          "stat=N: option N of " + Numbered(bonus[1]) + " (the first step of a level-150 item)",
          "hp: option 1 of " + Numbered(bonus[2])};
}

std::vector<std::string> AmazingResetLabels() { return {"view: " + StarPanelHost::ViewOptions().at(1)}; }

std::vector<std::string> BonusLabels() {
  const auto& kinds = AdditionalKindLabels();
  return {"K: " + Numbered({kinds.begin(), kinds.end()}), "V: option of the line's value list, lowest grade first",
          "lines 0-" + std::to_string(BonusPanelHost::kLines - 1) + " in order, one K:V each"};
}

std::vector<std::string> BonusKindLabels() {
  const auto& kinds = AdditionalKindLabels();
  return {"kinds: " + Numbered({kinds.begin(), kinds.end()})};
}

std::vector<std::string> PotentialShowLabels() {
  return {"upper: 잠재옵션, lower: 에디셔널 잠재옵션",
          "G: " + Numbered({kPotentialGradeOptions.begin(), kPotentialGradeOptions.end()})};
}

std::vector<std::string> PotentialLabels() {
  std::vector<std::string> labels = PotentialShowLabels();
  labels.emplace_back("N1 N2 N3: options of the three line lists of grade G (show ... potential upper G lists them)");
  return labels;
}

// Family F, then its scroll O and the Yggdrasil amount A; for the chaos scroll (family 5) the options of its
// eight choosers, STR DEX INT LUK HP MP ATK MAG.
VerbCall WithScroll(Args args, bool apply) {
  std::vector<int> numbers;
  for (const std::string& arg : args) {
    int n = 0;
    if (!ParseNumber(arg, n)) return {{}, "'" + arg + "' is not an option number"};
    numbers.push_back(n);
  }
  if (numbers.empty()) return {{}, "needs the family option F"};
  ScrollChoice choice;
  choice.family = numbers[0];
  if (choice.family == static_cast<int>(ScrollFamily::Chaos)) {
    // Applying needs the family and all eight options, nine numbers in total. Showing also accepts
    // the family alone: "5" has size 1 and apply is false, so it passes.
    if (numbers.size() != 1 + kChaosStats && (apply || numbers.size() != 1))
      return {{}, apply ? "the chaos scroll needs the eight options V0 ... V7" : "the chaos scroll takes V0 ... V7 or none"};
    // Copies everything after the family number; for a lone family in show this is an empty range
    // and chaos stays empty.
    choice.chaos.assign(numbers.begin() + 1, numbers.end());
  } else {
    // The option and the amount may be left out from the right, and what is not given keeps the
    // default of ScrollChoice. "2 4" sets family 2 and option 4 and leaves the amount alone.
    if (numbers.size() > 3) return {{}, "takes F [O [A]]"};
    if (numbers.size() > 1) choice.option = numbers[1];
    if (numbers.size() > 2) choice.amount = numbers[2];
  }
  // One lambda serves both commands: the captured flag decides between Apply and Show when the
  // call runs.
  return {[choice, apply](PanelSession& s) { return apply ? s.scroll().Apply(choice) : s.scroll().Show(choice); }, {}};
}
VerbCall ShowScroll(Args args) { return WithScroll(args, false); }
VerbCall ApplyScroll(Args args) { return WithScroll(args, true); }
std::vector<PanelLine> ScrollLines(PanelSession& s) { return s.scroll().Lines(); }

std::vector<std::string> ScrollLabels() {
  std::string chaos;
  for (const std::string_view name : SpellPanelHost::kChaosNames) chaos += (chaos.empty() ? "" : " ") + std::string(name);
  return {"F: " + Numbered(SpellPanelHost::FamilyOptions()),
          "O: option of family F's scroll list (show ... scroll F lists it)",
          "A: Yggdrasil amount, " + Numbered(SpellPanelHost::AmountOptions()),
          "V0 ... V7 (" + chaos + "): " + Numbered(SpellPanelHost::ChaosOptions()) + "; HP and MP change ten times as much"};
}

std::vector<std::string> SoulShowLabels() { return {"S: " + Numbered(SoulPanelHost::SoulNames())}; }

std::vector<std::string> SoulLabels() {
  std::vector<std::string> labels = SoulShowLabels();
  // Souls that share a list are named once, by their first and last option.
  const std::vector<std::string> names = SoulPanelHost::SoulNames();
  // Only neighbours with equal lists are merged. If souls 0, 1 and 3 have list A and soul 2 has
  // list B, the lines are for 0-1, 2 and 3. The for header has no step because the end of the body
  // moves first past the run.
  for (std::size_t first = 0; first < names.size();) {
    std::size_t last = first;
    const std::vector<std::string> list = SoulPanelHost::OptionsOf(static_cast<int>(first));
    while (last + 1 < names.size() && SoulPanelHost::OptionsOf(static_cast<int>(last + 1)) == list) ++last;
    const std::string souls = first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
    labels.push_back("O of S " + souls + ": " + Numbered(list));
    // last is at least first, so this always advances and the loop ends.
    first = last + 1;
  }
  return labels;
}

std::vector<std::string> ExceptionalLabels() {
  std::vector<std::string> labels;
  for (const ExceptionalRow& row : kExceptionalRows)
    labels.push_back(std::string(row.itemName) + ": " + std::string(row.partName));
  return labels;
}

std::vector<std::string> GrowthLabels() {
  std::vector<std::string> labels;
  for (const GrowthRow& row : kGrowthRows) {
    std::string stats;
    // grows and kStatNames are read with the same index, so both must keep the same stat order. A
    // row that grows the stats at 0 and 2 gets just those two names, joined by a space.
    for (std::size_t k = 0; k < row.grows.size(); ++k)
      if (row.grows[k]) stats += std::string(stats.empty() ? "" : " ") + std::string(GrowthPanelHost::kStatNames[k]);
    labels.push_back(std::string(row.name) + ": " + stats + " +0 to +" + std::to_string(row.maximum));
  }
  labels.emplace_back("the other stats must be 0");
  return labels;
}

// The panel operations the rows name.
Outcome ShowStar(PanelSession& s) {
  s.star().ShowStarForce();
  return {};
}
Outcome ShowBonus(PanelSession& s) { return s.bonus().Show({}); }
Outcome StarUp(PanelSession& s) { return s.star().StarForceUp(); }
Outcome StarDown(PanelSession& s) { return s.star().StarForceDown(); }
Outcome AmazingReset(PanelSession& s) { return s.star().AmazingToZero(); }
Outcome ShowAmazing(PanelSession& s, const AmazingBonuses& b) { return s.star().ShowAmazing(b); }
Outcome AmazingUp(PanelSession& s, const AmazingBonuses& b) { return s.star().AmazingUp(b); }
std::vector<PanelLine> StarLines(PanelSession& s) { return s.star().Lines(); }
std::vector<PanelLine> BonusLines(PanelSession& s) { return s.bonus().Lines(); }
std::vector<PanelLine> PotentialLines(PanelSession& s) { return s.cube().Lines(); }

Outcome ShowExceptional(PanelSession& s) {
  s.exceptional().Show();
  return {};
}
Outcome ExceptionalApply(PanelSession& s) { return s.exceptional().Apply(); }
Outcome ExceptionalRemove(PanelSession& s) { return s.exceptional().Remove(); }
Outcome ShowGrowth(PanelSession& s) {
  s.growth().Show();
  return {};
}
std::vector<PanelLine> SoulLines(PanelSession& s) { return s.soul().Lines(); }
std::vector<PanelLine> ExceptionalLines(PanelSession& s) { return s.exceptional().Lines(); }
std::vector<PanelLine> GrowthLines(PanelSession& s) { return s.growth().Lines(); }

// Turns a panel operation into a row's parse function. There are three moments: Plain runs when
// the table is built, the returned lambda when the command line is parsed, and op only when the
// VerbCall is run on a session.
std::function<VerbCall(Args)> Plain(Outcome (*op)(PanelSession&)) {
  return [op](Args a) { return NoArgs(a, op); };
}
// The same wrapping for operations that take amazing bonuses; the words are parsed by
// WithAmazingBonuses, and op gets the result later.
std::function<VerbCall(Args)> Amazing(Outcome (*op)(PanelSession&, const AmazingBonuses&)) {
  return [op](Args a) { return WithAmazingBonuses(a, op); };
}

}  // namespace

const std::vector<PanelVerb>& ShowVerbs() {
  // Built on the first call and kept until the program ends, so pointers that FindVerb returns
  // into it stay valid. The star and amazing rows share StarLines, because both are views of the
  // same panel.
  static const std::vector<PanelVerb> verbs{
      {"star", "", StarForceLabels, Plain(ShowStar), StarLines},
      {"amazing", "[atk] [stat=N] [hp]", AmazingLabels, Amazing(ShowAmazing), StarLines},
      {"bonus", "", BonusKindLabels, Plain(ShowBonus), BonusLines},
      {"scroll", "F [O [A]] | 5 [V0 ... V7]", ScrollLabels, ShowScroll, ScrollLines},
      {"potential", "upper G | lower G", PotentialShowLabels, [](Args a) { return WithPotential(a, false); },
       PotentialLines},
      {"soul", "S", SoulShowLabels, [](Args a) { return WithSoul(a, false); }, SoulLines},
      {"exceptional", "", ExceptionalLabels, Plain(ShowExceptional), ExceptionalLines},
      {"growth", "", GrowthLabels, Plain(ShowGrowth), GrowthLines},
  };
  return verbs;
}

const std::vector<PanelVerb>& EditVerbs() {
  // The last field, draw, stays empty in these rows, since editing prints the power and not the
  // panel. Calling it would throw std::bad_function_call.
  static const std::vector<PanelVerb> verbs{
      {"star up", "", StarForceLabels, Plain(StarUp), {}},
      {"star down", "", StarForceLabels, Plain(StarDown), {}},
      {"amazing up", "[atk] [stat=N] [hp]", AmazingLabels, Amazing(AmazingUp), {}},
      {"amazing reset", "", AmazingResetLabels, Plain(AmazingReset), {}},
      {"bonus", "K:V [K:V]...", BonusLabels, WithBonusLines, {}},
      {"scroll", "F [O [A]] | 5 V0 ... V7", ScrollLabels, ApplyScroll, {}},
      {"potential", "upper G N1 N2 N3 | lower G N1 N2 N3 | upper 0", PotentialLabels,
       [](Args a) { return WithPotential(a, true); }, {}},
      {"soul", "S O", SoulLabels, [](Args a) { return WithSoul(a, true); }, {}},
      {"exceptional apply", "", ExceptionalLabels, Plain(ExceptionalApply), {}},
      {"exceptional remove", "", ExceptionalLabels, Plain(ExceptionalRemove), {}},
      {"growth", "STR DEX INT LUK", GrowthLabels, WithGrowth, {}},
  };
  return verbs;
}

const PanelVerb* FindVerb(const std::vector<PanelVerb>& verbs, std::span<const std::string> action,
                          std::size_t& named) {
  // The first matching row wins. A row named by one word, such as a plain "star", would hide "star
  // up" and "star down" if it stood before them.
  for (const PanelVerb& verb : verbs) {
    std::size_t n = 0;
    bool matches = true;
    for (std::size_t at = 0; matches && at < verb.words.size(); ++n) {
      // find gives npos at the last word, and min cuts that to the length. For "star up" the words
      // are [0, 4) and [5, 7); at then becomes 8, which ends the loop with n at 2.
      const std::size_t end = std::min(verb.words.find(' ', at), verb.words.size());
      // The size test comes first, so an action shorter than the row's name is a mismatch and not
      // a read past its end.
      matches = n < action.size() && action[n] == verb.words.substr(at, end - at);
      at = end + 1;
    }
    if (matches) {
      // Written only on a match; when nullptr is returned, the caller's value is unchanged.
      named = n;
      return &verb;
    }
  }
  return nullptr;
}

void PrintVerbs(const std::vector<PanelVerb>& verbs, std::ostream& out) {
  for (const PanelVerb& verb : verbs) {
    out << "  " << verb.words << (verb.args.empty() ? "" : " ") << verb.args << '\n';
    // labels() is called here and not while the table is built, so the option lists are gathered
    // only when the help is printed.
    for (const std::string& line : verb.labels()) out << "      " << line << '\n';
  }
}

}  // namespace temset::cli
