/*
 * Sets the look shared by the whole process and names the data folder.
 */
#include "app_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>
#include <QStandardPaths>

namespace temset::qt {

QString SetUpLooks(QGuiApplication& app) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication::setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
  // Ties the window to temset.desktop where the desktop asks (Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral("temset"));
  // Installed with the app's packages; the others are common on desktops.
  const QStringList preferred{QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                              QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans KR"),
                              QStringLiteral("Malgun Gothic"), QStringLiteral("Apple SD Gothic Neo")};
  const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
  // The order of the list decides: with both Noto Sans KR and Malgun Gothic installed, the first
  // is taken.
  for (const QString& family : preferred) {
    if (!families.contains(family)) continue;
    QFont font(family);
    font.setPixelSize(16);
    app.setFont(font);
    return family;
  }
  // Any Hangul font is better than none; this one keeps Qt's default size instead of 16 pixels.
  if (!families.isEmpty()) {
    app.setFont(QFont(families.first()));
    return families.first();
  }
  return {};
}

// Qt builds this path from the organization and application names, so both must be set before the
// call.
QString AppDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

}  // namespace temset::qt
