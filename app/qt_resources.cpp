#include "qt_resources.h"

#include <QFile>

namespace temset::qt {
namespace {

std::optional<std::string> Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString ResourcePath(std::string_view path) {
  return QStringLiteral(":/") + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

std::optional<std::string> QtResources::ReadText(std::string_view path) const {
  if (!IsSafeResourcePath(path)) return std::nullopt;
  return Read(ResourcePath(path));
}

std::optional<SpriteInfo> QtResources::FindSprite(std::string_view path) const {
  if (!IsSafeResourcePath(path)) return std::nullopt;
  const std::string key(path);
  if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;
  return sprites_[key] = LoadSprite(path);
}

std::optional<SpriteInfo> QtResources::LoadSprite(std::string_view path) const {
  const QString file = ResourcePath(path) + QStringLiteral(".svg");
  const auto text = Read(file);
  if (!text) return std::nullopt;
  const auto size = SvgSize(*text);
  if (!size) return std::nullopt;
  return SpriteInfo{(QStringLiteral("qrc") + file).toStdString(), size->first, size->second};
}

}  // namespace temset::qt
