#pragma once

#include <QString>

class QGuiApplication;

namespace temset::qt {

// The app's icon, drawn from the icon set by tools/make_app_icon.
inline constexpr char kWindowIcon[] = ":/icons/temset.svg";

// What every program of the app sets before loading QML: the pinned Controls style, the window icon and a
// font with Hangul. Returns the font family used, empty when none with Hangul was found.
QString SetUpLooks(QGuiApplication& app);

// The app's private data folder.
QString AppDataFolder();

}  // namespace temset::qt
