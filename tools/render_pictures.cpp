// Renders shipped SVG pictures to PNG at the size the lists and slots draw them:
//   temset_render_pictures SIZE SVG_ROOT PNG_ROOT FILE...
// Each FILE is a path under SVG_ROOT ending in ".svg"; its picture goes to PNG_ROOT/<path>.png (".svg"
// replaced). Qt's own SVG reader draws it at SIZE×SIZE, as an Image element whose sourceSize is that size
// loads the SVG, so a screen that shows the PNG shows what the SVG showed. The build runs this; the SVGs
// (made by tools/make_item_pictures) stay the pictures' one source.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int size = argc > 4 ? std::atoi(argv[1]) : 0;
  if (size <= 0) {
    std::fprintf(stderr, "usage: temset_render_pictures SIZE SVG_ROOT PNG_ROOT FILE...\n");
    return 2;
  }
  const QDir from(QString::fromLocal8Bit(argv[2]));
  const QDir to(QString::fromLocal8Bit(argv[3]));
  for (int i = 4; i < argc; ++i) {
    const QString file = QString::fromLocal8Bit(argv[i]);
    if (!file.endsWith(QLatin1String(".svg"))) {
      std::fprintf(stderr, "render_pictures: %s is no SVG file\n", argv[i]);
      return 1;
    }
    QImageReader reader(from.filePath(file), "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    const QString out = to.filePath(file.chopped(4) + QStringLiteral(".png"));
    if (image.isNull()) {
      std::fprintf(stderr, "render_pictures: cannot draw %s: %s\n", argv[i], qPrintable(reader.errorString()));
      return 1;
    }
    if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !image.save(out, "PNG")) {
      std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
