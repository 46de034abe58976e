#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Text resources and sprites shipped with the app, looked up by path ("UpCube/…", "Image/Item/…").
// The app reads them from its compiled-in resources; tests and tools read the resources/ folder.
namespace temset {

struct SpriteInfo {
  std::string source;  // what an image element shows (a file path or a resource URL)
  float width = 0;
  float height = 0;
};

class Resources {
 public:
  virtual ~Resources() = default;
  virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
  // The sprite at `path` (without extension), or nothing when none is shipped.
  virtual std::optional<SpriteInfo> FindSprite(std::string_view path) const = 0;
};

// Shipped resources whose sprites are SVG files beside the texts ("<path>.svg"). Each sprite is read
// once: shipped files never change while the program runs, and every redraw asks for the same pictures.
class ShippedResources : public Resources {
 public:
  std::optional<SpriteInfo> FindSprite(std::string_view path) const final;

 protected:
  // What an image element shows for the file at `file` (a path under the resources).
  virtual std::string SourceOf(const std::string& file) const = 0;

 private:
  mutable std::unordered_map<std::string, std::optional<SpriteInfo>> sprites_;
};

// Resources in a folder of the file system, as laid out under resources/.
class FolderResources : public ShippedResources {
 public:
  // `urlPrefix` goes before the file's path in SpriteInfo::source ("" for plain paths).
  explicit FolderResources(std::string folder, std::string urlPrefix = {});
  std::optional<std::string> ReadText(std::string_view path) const override;

 private:
  std::string SourceOf(const std::string& file) const override;
  std::string folder_;
  std::string urlPrefix_;
};

// The size an SVG document declares (its width and height, else its viewBox); nothing when it declares none.
std::optional<std::pair<float, float>> SvgSize(std::string_view svg);

// A name used in a resource path must stay inside its folder.
bool IsSafeResourcePath(std::string_view path);

}  // namespace temset
