#include "picture_provider.h"

#include <QImageReader>

namespace temset::qt {
namespace {

QImage DrawSvg(const QString& file, const QSize& requested) {
  QImageReader reader(file);
  // A scalable picture is drawn at the size asked for, or in proportion to the one side that was asked.
  if (requested.width() > 0 && requested.height() > 0) {
    reader.setScaledSize(requested);
  } else if (requested.width() > 0 || requested.height() > 0) {
    const QSize natural = reader.size();
    if (!natural.isEmpty()) {
      const qreal ratio = requested.width() > 0 ? qreal(requested.width()) / natural.width()
                                                : qreal(requested.height()) / natural.height();
      reader.setScaledSize(QSize(qRound(natural.width() * ratio), qRound(natural.height() * ratio)));
    }
  }
  return reader.read();
}

}  // namespace

QString PictureProvider::UrlOf(const QString& path) {
  return QStringLiteral("image://") + QLatin1String(kName) + u'/' + path;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QImage image;
  const bool svg = id.endsWith(QLatin1String(".svg"));
  if (svg && requestedSize == QSize(TEMSET_LIST_PICTURE_SIZE, TEMSET_LIST_PICTURE_SIZE)) {
    const QString png = QStringLiteral(":/pictures/%1/").arg(TEMSET_LIST_PICTURE_SIZE) + id.chopped(4) +
                        QStringLiteral(".png");
    // Premultiplied, as the SVG reader draws, so that the GUI thread has nothing left to convert.
    image = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (image.isNull()) image = DrawSvg(QStringLiteral(":/") + id, requestedSize);
  if (size != nullptr) *size = image.size();
  return image;
}

}  // namespace temset::qt
