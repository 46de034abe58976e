/*
 * Runs panel operations on one item of a setting file, either to draw a panel or to change the
 * item. Both commands first parse the place and look up the verb, whose parse turns the remaining
 * words into a VerbCall; only then is a PanelSession opened and the call run on it. Editing takes
 * several actions in one session and saves once at the end. Exit status 2 means the command was
 * not understood or the session did not open, 1 that an action was refused or the save failed.
 */
#include <ostream>
#include <span>

#include "cli_commands.h"
#include "panel_verbs.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "screens/panel_session.h"
#include "storage/setting_json.h"

namespace temset::cli {
namespace {

constexpr const char* kShowUsage = "usage: temset-cli show FILE PLACE PANEL [ARGS...]\n";
constexpr const char* kEditUsage =
    "usage: temset-cli edit FILE PLACE ACTION [ARGS...] [, ACTION [ARGS...]]... [--dry-run] [--json]\n";
constexpr const char* kPlaceHelp = "PLACE: slot N (equipment slot 0-24) or inventory N (from 0)\n";

// Returns the exit status as well, so that a caller can report and leave in one statement.
int Usage(std::ostream& err, const char* usage, const std::string& problem) {
  err << "temset-cli: " << problem << '\n' << usage << "       (with --help alone: the list and the options)\n";
  return 2;
}

bool ParsePlace(const std::string& where, const std::string& index, ItemPlace& place) {
  if (where == "slot")
    place.where = ItemPlace::Where::Slot;
  else if (where == "inventory")
    place.where = ItemPlace::Where::Inventory;
  else
    return false;
  // At most nine digits, so the largest index is 999999999 and stoul can't throw. Only the form is
  // checked here: whether the slot or inventory entry exists is left to PanelSession::Open.
  if (index.empty() || index.size() > 9 || index.find_first_not_of("0123456789") != std::string::npos) return false;
  place.index = std::stoul(index);
  return true;
}

// The panels log through the app's log: its debug lines stay out of the output, its errors go to `err`.
struct CommandLog {
  // The second sink keeps a reference to err, so the stream must outlive this object.
  explicit CommandLog(std::ostream& err)
      : sinks([](std::string_view) {}, [&err](std::string_view line) { err << "temset-cli: " << line << '\n'; }) {}
  log::ScopedSinks sinks;
};

// One line per element, as a chooser shows a two-line option.
std::string OneLine(std::string text) {
  // Each search resumes at the place just replaced, which now holds a comma, so the loop moves on
  // and ends. "a\nb" becomes "a, b".
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, ", ");
  return text;
}

void PrintLines(const std::vector<PanelLine>& lines, std::ostream& out) {
  for (const PanelLine& line : lines) {
    if (line.kind == PanelLine::Kind::Label) {
      out << "label: " << OneLine(line.text) << '\n';
      continue;
    }
    // Prints the options on one line with a star before the selected one, for example "dropdown x:
    // a | *b" when selected is 1. A selected value that matches no index leaves every option
    // unmarked.
    out << "dropdown " << line.name << ':';
    for (std::size_t k = 0; k < line.options.size(); ++k)
      out << (k == 0 ? " " : " | ") << (static_cast<int>(k) == line.selected ? "*" : "") << OneLine(line.options[k]);
    out << '\n';
  }
}

void PrintRefusal(std::ostream& err, const std::string& action, const Outcome& outcome) {
  for (const std::string& reason : outcome.reasons)
    err << "temset-cli: " << action << ": refused: " << OneLine(reason) << '\n';
  // A refusal without reasons still gets a line, so that exit status 1 never comes without a
  // message.
  if (outcome.reasons.empty()) err << "temset-cli: " << action << ": refused\n";
}

std::string Joined(std::span<const std::string> words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

void PrintJson(PanelSession& session, const std::string& after, std::ostream& out) {
  // Texts go through WriteJsonString, which makes them valid JSON strings; the braces, keys and
  // commas are written by hand here, so a new key needs its own separator.
  out << "{\n    \"before\": " << WriteJsonString(session.powerBefore())
      << ",\n    \"after\": " << WriteJsonString(after) << ",\n    \"messages\": [";
  const auto& messages = session.messages();
  for (std::size_t k = 0; k < messages.size(); ++k) out << (k == 0 ? "" : ", ") << WriteJsonString(messages[k]);
  out << "],\n    \"item\": " << WriteItemJson(session.item(), false, 1) << "\n}\n";
}

// A parsed action waiting to be run. The text is kept because a refusal names the action by the
// words the user typed.
struct Action {
  std::string text;
  VerbCall call;
};

}  // namespace

int ShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kShowUsage << kPlaceHelp << "PANEL:\n";
    PrintVerbs(ShowVerbs(), out);
    return 0;
  }
  // Four words are the least that can work: FILE, the two words of PLACE and one for PANEL. This
  // also makes rest[0] below valid.
  if (args.size() < 4) return Usage(err, kShowUsage, "show needs FILE, PLACE and PANEL");
  ItemPlace place;
  if (!ParsePlace(args[1], args[2], place))
    return Usage(err, kShowUsage, "bad PLACE '" + args[1] + " " + args[2] + "'");
  // A view into args, not a copy. FindVerb sets named to the number of words the panel's name
  // takes, and only the words after those go to parse.
  const std::span<const std::string> rest(args.begin() + 3, args.end());
  std::size_t named = 0;
  const PanelVerb* verb = FindVerb(ShowVerbs(), rest, named);
  if (verb == nullptr) return Usage(err, kShowUsage, "unknown panel '" + rest[0] + "'");
  const VerbCall call = verb->parse(rest.subspan(named));
  if (!call.usage.empty()) return Usage(err, kShowUsage, std::string(verb->words) + ": " + call.usage);

  // Set up before the session opens, so that errors logged while opening reach err too. Being
  // declared first, log and resources are also destroyed after the session.
  const CommandLog log(err);
  const FolderResources resources(ResourceFolder());
  PanelSession::Opened opened = PanelSession::Open(resources, args[0], place);
  if (!opened.session) {
    err << "temset-cli: " << opened.error << '\n';
    return 2;
  }
  const Outcome outcome = call.run(*opened.session);
  // The panel is drawn even when the call was refused; the reasons then follow on err and the
  // status is 1.
  PrintLines(verb->draw(*opened.session), out);
  if (!outcome.refused) return 0;
  PrintRefusal(err, Joined(rest), outcome);
  return 1;
}

int EditCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kEditUsage << kPlaceHelp << "ACTION (the options in the panel's words):\n";
    PrintVerbs(EditVerbs(), out);
    out << "Without --dry-run FILE is replaced once, only when no action is refused.\n";
    return 0;
  }
  if (args.size() < 4) return Usage(err, kEditUsage, "edit needs FILE, PLACE and an ACTION");
  ItemPlace place;
  if (!ParsePlace(args[1], args[2], place))
    return Usage(err, kEditUsage, "bad PLACE '" + args[1] + " " + args[2] + "'");
  bool dryRun = false, json = false;
  // Starts with one empty group so that back() is valid for the first word. "star up , bonus 1:2
  // --json" gives {star, up} and {bonus, 1:2} and sets json. The comma must be a word of its own,
  // and the two options may stand anywhere after PLACE.
  std::vector<std::vector<std::string>> groups(1);
  for (std::size_t i = 3; i < args.size(); ++i) {
    if (args[i] == "--dry-run")
      dryRun = true;
    else if (args[i] == "--json")
      json = true;
    else if (args[i] == ",")
      groups.emplace_back();
    else
      groups.back().push_back(args[i]);
  }
  // Every action is understood before the first one runs.
  std::vector<Action> actions;
  for (const std::vector<std::string>& group : groups) {
    // Catches a leading, trailing or doubled comma, and a command that holds nothing but options
    // after PLACE.
    if (group.empty()) return Usage(err, kEditUsage, "an empty ACTION");
    std::size_t named = 0;
    const PanelVerb* verb = FindVerb(EditVerbs(), group, named);
    if (verb == nullptr) return Usage(err, kEditUsage, "unknown action '" + Joined(group) + "'");
    VerbCall call = verb->parse(std::span<const std::string>(group).subspan(named));
    if (!call.usage.empty()) return Usage(err, kEditUsage, std::string(verb->words) + ": " + call.usage);
    actions.push_back({Joined(group), std::move(call)});
  }

  const CommandLog log(err);
  const FolderResources resources(ResourceFolder());
  PanelSession::Opened opened = PanelSession::Open(resources, args[0], place);
  if (!opened.session) {
    err << "temset-cli: " << opened.error << '\n';
    return 2;
  }
  PanelSession& session = *opened.session;
  for (const Action& action : actions) {
    // Actions build on each other in the same session. The first refusal returns before Save is
    // reached, so if the third action is refused, the two that already ran are not saved either.
    if (const Outcome outcome = action.call.run(session); outcome.refused) {
      PrintRefusal(err, action.text, outcome);
      return 1;
    }
  }
  // Taken after the last action and whether or not the file is saved, so a dry run reports the
  // same change as a real one.
  const std::string after = session.PowerNow();
  if (!dryRun) {
    if (const auto failure = session.Save()) {
      err << "temset-cli: " << args[0] << ": " << *failure << '\n';
      return 1;
    }
  }
  if (json)
    PrintJson(session, after, out);
  else
    out << session.powerBefore() << " -> " << after << '\n';
  return 0;
}

}  // namespace temset::cli
