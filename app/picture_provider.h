#pragma once

#include <QQuickImageProvider>

namespace temset::qt {

// The shipped pictures as image://picture/<path>.svg: at the size the lists and slots draw them, the PNG
// the build drew from the SVG (a quick decode, off the GUI thread when the Image is asynchronous); at any
// other size the SVG itself, drawn at that size as an Image element draws an SVG.
class PictureProvider : public QQuickImageProvider {
 public:
  static constexpr const char* kName = "picture";

  PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  // The URL an Image element shows for the shipped file at `path` (under the resources).
  static QString UrlOf(const QString& path);
};

}  // namespace temset::qt
