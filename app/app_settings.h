#pragma once

#include <QString>

#include "net/crawling.h"

class QCommandLineParser;

namespace temset::qt {

// The app's few settings: the site of the probability page, from the command line ("--site-address
// URL") or else from the settings file ("siteAddress" in temset.ini). Neither holds one unless the user
// puts it there.
inline constexpr char kSiteOption[] = "site-address";
inline constexpr char kSiteKey[] = "siteAddress";

// The settings file of this user: temset.ini in the user's configuration folder.
QString SettingsFile();
void AddOptions(QCommandLineParser& parser);
CrawlSettings PageFetchSettings(const QCommandLineParser& parser, const QString& settingsFile);

}  // namespace temset::qt
