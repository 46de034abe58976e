#pragma once

#include <cstdint>
#include <string>

namespace temset {

// The combat power in Korean units of ten thousand: 123456789 → "1억2345만6789".
std::string convertPower(std::int64_t power);

}  // namespace temset
