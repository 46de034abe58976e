/*
 * Reads shipped files whole from the Qt resources and gives pictures the URL of the picture
 * provider.
 */
#include "qt_resources.h"

#include <QFile>

#include "picture_provider.h"

namespace temset::qt {
namespace {

std::optional<std::string> Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // The explicit length keeps zero bytes; an empty file gives an empty string, not nullopt.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString ResourcePath(std::string_view path) {
  return QStringLiteral(":/") + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

std::optional<std::string> QtResources::ReadText(std::string_view path) const {
  // A refused path looks to the caller like a file that cannot be opened.
  if (!IsSafeResourcePath(path)) return std::nullopt;
  return Read(ResourcePath(path));
}

std::string QtResources::SourceOf(const std::string& file) const {
  return PictureProvider::UrlOf(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))).toStdString();
}

}  // namespace temset::qt
