/*
 * Finds the site for the page fetch, first on the command line and then in an INI file. AddOptions
 * must run before the parser processes the arguments, as PageFetchSettings only reads the result.
 */
#include "app_settings.h"

#include <QCommandLineParser>
#include <QSettings>

namespace temset::qt {

QString SettingsFile() {
  // A temporary object, made only so that Qt works out the path.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("temset"), QStringLiteral("temset"))
      .fileName();
}

void AddOptions(QCommandLineParser& parser) {
  parser.addOption({QString::fromLatin1(kSiteOption),
                    QStringLiteral("Fetch the cube probability page from this site (scheme and host), in place of "
                                   "the settings file's %1.")
                        .arg(QString::fromLatin1(kSiteKey)),
                    QStringLiteral("URL")});
}

CrawlSettings PageFetchSettings(const QCommandLineParser& parser, const QString& settingsFile) {
  CrawlSettings settings;
  QString site = parser.value(QString::fromLatin1(kSiteOption)).trimmed();
  // Trimming comes first, so an option of blanks falls through to the file.
  if (site.isEmpty()) site = QSettings(settingsFile, QSettings::IniFormat).value(QString::fromLatin1(kSiteKey)).toString().trimmed();
  settings.siteAddress = site.toStdString();
  return settings;
}

}  // namespace temset::qt
