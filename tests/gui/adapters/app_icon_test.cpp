#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include "app_setup.h"

namespace {

// The icon is drawn from app/icons/temset.svg: a tile of the app's background (#141a26) with rounded
// corners (radius 96 of 512) and the helmet in gold (#f2b84b) over its middle 75 %. At 64 px: the corner
// pixel lies outside the rounding, (4, 32) is tile left of the helmet (which starts at 64/512 = 8 px).
TEST(AppIcon, TheWindowIconIsTheAppsIcon) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  temset::qt::SetUpLooks(*app);
  const QIcon icon = QGuiApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage image = icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(64, 64));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(QColor(image.pixel(4, 32)), QColor(0x14, 0x1a, 0x26));
  int gold = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) gold += QColor(image.pixel(x, y)) == QColor(0xf2, 0xb8, 0x4b);
  EXPECT_GT(gold, 64 * 64 / 10);
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("temset"));
}

}  // namespace
