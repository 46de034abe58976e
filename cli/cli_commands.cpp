/*
 * Chooses a command by the first argument and passes it the remaining arguments and both streams;
 * the command's status is returned unchanged. No argument or an unknown name prints the usage on
 * `err` and returns 2.
 */
#include "cli_commands.h"

namespace temset::cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Without arguments begin() + 1 would lie past the end, so the range is then end to end and
  // `rest` is empty. For "power a.json" it holds just "a.json".
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  if (!args.empty() && args[0] == "catalogue") return CatalogueCommand(rest, out, err);
  if (!args.empty() && args[0] == "power") return PowerCommand(rest, out, err);
  if (!args.empty() && args[0] == "show") return ShowCommand(rest, out, err);
  if (!args.empty() && args[0] == "edit") return EditCommand(rest, out, err);
  if (!args.empty() && args[0] == "rank") return RankCommand(rest, out, err);
  if (!args.empty() && args[0] == "breakdown") return BreakdownCommand(rest, out, err);
  if (!args.empty() && args[0] == "compare") return CompareCommand(rest, out, err);
  if (!args.empty() && args[0] == "code") return CodeCommand(rest, out, err);
  if (!args.empty() && args[0] == "import") return ImportCommand(rest, out, err);
  // This list is separate from the tests above, so a new command needs an entry in both.
  err << "usage: temset-cli catalogue (--json | KIND)\n"
         "       temset-cli power FILE...\n"
         "       temset-cli show FILE PLACE PANEL [ARGS...]\n"
         "       temset-cli edit FILE PLACE ACTION [ARGS...] [, ACTION [ARGS...]]... [--dry-run] [--json]\n"
         "       temset-cli rank FILE slot N [KIND]\n"
         "       temset-cli breakdown FILE\n"
         "       temset-cli compare FILE1 FILE2\n"
         "       temset-cli code FILE\n"
         "       temset-cli import CODE DIR [--name NAME]\n"
         "       temset-cli (show | edit) --help\n";
  return 2;
}

}  // namespace temset::cli
