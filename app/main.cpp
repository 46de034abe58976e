#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "app_controller.h"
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
  options.process(app);

  const QString dataFolder = temset::qt::AppDataFolder();
  QDir().mkpath(dataFolder);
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
  return app.exec();
}
