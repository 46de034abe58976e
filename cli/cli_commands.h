#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace temset::cli {

// temset-cli's commands with their output streams, so tests run them without a process.
// Returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int CatalogueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// One line per item-setting file: its combat power as the app shows it. A file that cannot be read
// gets a line on `err` and a non-zero status; the others are still computed.
int PowerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// An enhancement panel of one item of a setting file as the app draws it, its controls set first.
int ShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Panel actions on one item of a setting file, all on one copy; the file is replaced once when none is refused.
int EditCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The catalogue items that fit a slot of a setting file with the change each would make, best first.
int RankCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// How a setting file's combat power is made: its factors, then each equipped item's share.
int BreakdownCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Two setting files side by side, row by row as the app compares them, a row that differs marked "*".
int CompareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A setting file's share code on one line (named as the file, as the app lists it).
int CodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// A share code written as a setting file of a folder, named by the code or --name; a clash is refused.
int ImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The shipped resources: installed beside the program, else those of the source tree it was built from.
std::string ResourceFolder();

// Columns a text takes in a terminal: Hangul and other wide characters take two.
std::size_t DisplayWidth(const std::string& text);

}  // namespace temset::cli
