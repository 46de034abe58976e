#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"

// temset-cli's commands run in process, as the program runs them.
namespace temset::testing {

struct Output {
  int status;
  std::string out, err;
};

inline Output RunCli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::Run(args, out, err);
  return {status, out.str(), err.str()};
}

// `command FILE` and the words of `rest`, as a shell splits them.
inline Output RunCli(const std::string& command, const std::string& file, const std::string& rest) {
  std::vector<std::string> args{command, file};
  std::istringstream in(rest);
  for (std::string w; in >> w;) args.push_back(w);
  return RunCli(args);
}

}  // namespace temset::testing
