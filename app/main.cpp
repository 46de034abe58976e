#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <cstdlib>

#include "app_controller.h"
#include "app_log.h"
#include "app_settings.h"
#include "app_setup.h"
#include "platform/log.h"

Q_IMPORT_QML_PLUGIN(TemsetPlugin)

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("temset"));
  QGuiApplication::setOrganizationName(QStringLiteral("temset"));
  if (temset::qt::SetUpLooks(app).isEmpty()) temset::log::Error("한글 글꼴을 찾지 못했습니다 (fonts-nanum)");

  QCommandLineParser options;
  options.addHelpOption();
  temset::qt::AddOptions(options);
  temset::qt::AddLogOptions(options);
  options.process(app);

  const QString dataFolder = temset::qt::AppDataFolder();
  QDir().mkpath(dataFolder);
  const temset::qt::AppLog appLog(dataFolder, options.isSet(QString::fromLatin1(temset::qt::kDebugLogOption)));
  temset::qt::AppController controller(dataFolder,
                                       temset::qt::PageFetchSettings(options, temset::qt::SettingsFile()));
  QObject::connect(&controller, &temset::qt::AppController::quitRequested, &app, &QGuiApplication::quit);
  // The title screen notes when the app goes to the background and comes back.
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, &controller, [&controller](Qt::ApplicationState s) {
    if (controller.screenName() == QStringLiteral("Main"))
      controller.invoke(QStringLiteral("OnApplicationPause"), s == Qt::ApplicationActive ? 0 : 1);
  });

  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                   Qt::QueuedConnection);
  engine.load(QUrl(QStringLiteral("qrc:/Temset/Main.qml")));
  const int status = app.exec();
  // Every change is saved when it is made and every log line is on disk, so once the window is closed
  // nothing is left to do: end at once instead of tearing down the screens, the engine and their threads.
  std::fflush(stderr);
  std::_Exit(status);
}
