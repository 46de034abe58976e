#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

#include "app_controller.h"
#include "app_setup.h"

Q_IMPORT_QML_PLUGIN(TemsetPlugin)

// Every run starts from an empty data folder of its own.
class Setup : public QObject {
  Q_OBJECT
 public slots:
  void applicationAvailable() {
    temset::qt::SetUpLooks(*static_cast<QGuiApplication*>(QGuiApplication::instance()));
    controller_ = std::make_unique<temset::qt::AppController>(data_.path());
  }
  void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
  void cleanupTestCase() { controller_.reset(); }

 private:
  QTemporaryDir data_;
  std::unique_ptr<temset::qt::AppController> controller_;
};

QUICK_TEST_MAIN_WITH_SETUP(temset_gui, Setup)

#include "tst_gui.moc"
