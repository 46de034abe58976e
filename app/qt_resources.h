#pragma once

#include "platform/resources.h"

namespace temset::qt {

// The resources compiled into the program (the resources/ folder under ":/").
class QtResources : public Resources {
 public:
  std::optional<std::string> ReadText(std::string_view path) const override;
  std::optional<SpriteInfo> FindSprite(std::string_view path) const override;
};

}  // namespace temset::qt
