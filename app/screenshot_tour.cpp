// Renders every screen and panel of the app offscreen into PNG files: temset_screenshots DIR.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "app_controller.h"
#include "app_setup.h"
#include "screens/item_setting_screen.h"

Q_IMPORT_QML_PLUGIN(TemsetPlugin)

namespace {

using temset::qt::AppController;

// Lets the frames run for a while, as a user would wait.
void Settle(int ms = 250) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class Tour {
 public:
  Tour(AppController& app, QQuickWindow& window, QString folder) : app_(app), window_(window), folder_(std::move(folder)) {}

  void Shot(const char* name) {
    Settle();
    const QString path = folder_ + u'/' + QString::fromUtf8(name) + QStringLiteral(".png");
    if (!window_.grabWindow().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
  }
  void Invoke(const char* action) { app_.invoke(QString::fromUtf8(action)); }
  temset::ItemSettingScreen& Settings() { return dynamic_cast<temset::ItemSettingScreen&>(app_.core().screen()); }

 private:
  AppController& app_;
  QQuickWindow& window_;
  QString folder_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: temset_screenshots DIR\n");
    return 2;
  }
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(out);
  temset::qt::SetUpLooks(application);

  QTemporaryDir data;
  AppController app(data.path());
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.load(QUrl(QStringLiteral("qrc:/Temset/Main.qml")));
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) return 1;

  Tour tour(app, *window, out);
  tour.Shot("01_title");
  tour.Invoke("TurnOnExitBox");
  tour.Shot("02_quit_box");
  tour.Invoke("TurnOffExitBox");

  tour.Invoke("GoToITemSetting");
  Settle();
  tour.Shot("03_setting_list_empty");

  auto& w = tour.Settings().widgets;
  const struct {
    int group, cls;
    const char* name;
  } settings[] = {{5, 6, "은월보스셋"}, {1, 1, "히어로사냥셋"}, {2, 7, "루미너스"}, {4, 8, "호영"}};
  for (const auto& s : settings) {
    tour.Invoke("TurnOnCreateWindow");
    w.classGroupDropdown.SetValue(s.group);
    w.classDropdown.SetValue(s.cls);
    w.settingNameField.SetText(s.name);
    tour.Invoke("CreateNewItemSetting");
  }
  Settle(2500);  // let the confirmations fade
  tour.Shot("04_setting_list");

  tour.Invoke("TurnOnCreateWindow");
  w.classGroupDropdown.SetValue(5);
  w.classDropdown.SetValue(6);
  w.settingNameField.SetText("테스트1");
  tour.Shot("05_create_panel");
  tour.Invoke("CreateNewItemSetting");
  tour.Invoke("TurnOnCreateWindow");
  tour.Invoke("CreateNewItemSetting");
  tour.Shot("06_duplicate_message");
  tour.Invoke("TurnOffCreateWindow");
  Settle(2500);

  tour.Settings().settingList.GetChild(0).Click();
  tour.Shot("07_open_setting");
  tour.Invoke("TurnOnTrashCan");
  tour.Shot("08_delete_confirmation");
  return 0;
}
