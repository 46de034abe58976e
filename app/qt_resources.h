#pragma once

#include <string>

#include "platform/resources.h"

namespace temset::qt {

// The resources compiled into the program (the resources/ folder under ":/").
class QtResources : public ShippedResources {
 public:
  std::optional<std::string> ReadText(std::string_view path) const override;

 private:
  std::string SourceOf(const std::string& file) const override;
};

}  // namespace temset::qt
