/*
 * Holds the provider's pictures, pixel for pixel, against what Qt's own SVG reader draws from the
 * same resource at the same size. SvgAt makes the expected image and Served the provider's, both
 * in one pixel format so that they can be compared with ==. A second check walks the resources for
 * the list-size PNG beside each SVG, and a path without a picture must give a null image.
 */
#include "picture_provider.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

namespace temset::qt {
namespace {

// What an Image element shows for the SVG itself at that size.
QImage SvgAt(const QString& path, QSize size) {
  QImageReader reader(QStringLiteral(":/") + path);
  // Set before read(), so that the drawing is rendered at this size and not at its own.
  reader.setScaledSize(size);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Served(const QString& path, QSize requested) {
  PictureProvider provider;
  QSize size;
  QImage image = provider.requestImage(path, &size, requested);
  // A null image measures 0x0 but a fresh QSize -1x-1, so the provider must write the size even
  // when it finds no picture.
  EXPECT_EQ(size, image.size()) << path.toStdString();
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Pictures of different make: an item's gradient tile, the empty slot's faint frame, the unknown item's
// dashed tile, a star mark without a tile.
const char* const kPictures[] = {"Image/Item/Ring/실버블라썸 링.svg", "Image/uiMask.svg", "Image/Item/Unknown.svg",
                                 "Image/StarForceMark.svg"};

TEST(PictureProvider, ShowsWhatTheSvgShowsAtTheListSizeAndAtAnyOther) {
  for (const char* name : kPictures) {
    const QString path = QString::fromUtf8(name);
    for (const QSize size : {QSize(TEMSET_LIST_PICTURE_SIZE, TEMSET_LIST_PICTURE_SIZE), QSize(256, 256), QSize(64, 64)}) {
      const QImage want = SvgAt(path, size);
      // Two null images compare equal, so a missing resource would otherwise pass.
      ASSERT_FALSE(want.isNull()) << name;
      EXPECT_EQ(Served(path, size), want) << name << " at " << size.width();
    }
  }
}

TEST(PictureProvider, EveryShippedPictureHasItsListSizePng) {
  int pictures = 0;
  for (QDirIterator it(QStringLiteral(":/Image"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString svg = it.next().mid(2);  // without ":/"
    // Image/uiMask.svg is looked for as :/pictures/<size>/Image/uiMask.png.
    const QString png = QStringLiteral(":/pictures/%1/").arg(TEMSET_LIST_PICTURE_SIZE) + svg.chopped(4) + QStringLiteral(".png");
    EXPECT_TRUE(QFile::exists(png)) << png.toStdString();
    ++pictures;
  }
  // Without this, resources that were not linked in would pass with nothing looked at.
  EXPECT_GT(pictures, 500);
}

TEST(PictureProvider, AnUnknownPictureIsNoImage) {
  EXPECT_TRUE(Served(QStringLiteral("Image/Item/Ring/없는 반지.svg"), QSize(128, 128)).isNull());
  EXPECT_EQ(PictureProvider::UrlOf(QStringLiteral("Image/uiMask.svg")), QStringLiteral("image://picture/Image/uiMask.svg"));
}

}  // namespace
}  // namespace temset::qt
