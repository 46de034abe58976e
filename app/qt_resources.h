#pragma once

#include <string>
#include <unordered_map>

#include "platform/resources.h"

namespace temset::qt {

// The resources compiled into the program (the resources/ folder under ":/").
class QtResources : public Resources {
 public:
  std::optional<std::string> ReadText(std::string_view path) const override;
  std::optional<SpriteInfo> FindSprite(std::string_view path) const override;

 private:
  std::optional<SpriteInfo> LoadSprite(std::string_view path) const;
  // The compiled-in files never change; every redraw asks for the same pictures.
  mutable std::unordered_map<std::string, std::optional<SpriteInfo>> sprites_;
};

}  // namespace temset::qt
