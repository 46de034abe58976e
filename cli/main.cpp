/*
 * Hands the arguments, without the program name, to Run and exits with its result.
 */
#include <iostream>

#include "cli_commands.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  return temset::cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
