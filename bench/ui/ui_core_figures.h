#pragma once

#include <string>

// The core's own time for the work the screens are timed on, without Qt: the app's models and managers
// driven through the same registry actions and entries as the taps, in milliseconds (median).
namespace temset::bench {

double CoreOpenSettingMs(const std::string& appData);
double CoreChangeMs(const std::string& appData);
double CoreListMs(const std::string& appData);

}  // namespace temset::bench
