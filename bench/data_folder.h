#pragma once

#include <string>

namespace temset::bench {

// A fresh folder under the system's temporary folder for this run's files, made on first use.
// Benchmarks make their own subfolders in it.
const std::string& DataFolder();
// Removes the folder with everything in it; also done at exit when main did not get to it.
void RemoveDataFolder();

}  // namespace temset::bench
