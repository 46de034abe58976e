#include "cli_commands.h"

namespace temset::cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "catalogue") return CatalogueCommand({args.begin() + 1, args.end()}, out, err);
  if (!args.empty() && args[0] == "power") return PowerCommand({args.begin() + 1, args.end()}, out, err);
  err << "usage: temset-cli catalogue (--json | KIND)\n       temset-cli power FILE...\n";
  return 2;
}

}  // namespace temset::cli
