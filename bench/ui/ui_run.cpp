/*
 * Loads the app's QML on Qt's offscreen platform with the software renderer and times one run,
 * chosen by `kind`. RunScreens waits for the title screen to be presented, then passes the
 * controller and a Driver to one of the Time functions. These act through AppController and wait
 * for frames between the steps. Driver makes such a wait out of the window's frame signals and a
 * nested event loop, so events are still handled meanwhile. A time-out or a failed step ends the
 * run with exit code 1.
 */
#include "ui/ui_run.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "app_controller.h"
#include "app_setup.h"
#include "entry_list_model.h"
#include "platform/log.h"

Q_IMPORT_QML_PLUGIN(TemsetPlugin)

namespace temset::bench {
namespace {

using qt::AppController;

constexpr int kTimeoutMs = 20000;
constexpr int kChangeSamples = 5;
constexpr int kScrollFrames = 240;
constexpr double kFrameMs = 1000.0 / 60;

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// The second field of statm is the resident size in pages, hence the page size: 25600 pages of
// 4096 bytes are 100 MiB. It gives 0 if the file cannot be read.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Goes depth first through the visual children, which can differ from the QObject children, and
// returns the first match, or null.
QQuickItem* FindItem(QQuickItem* item, const QString& name) {
  if (item == nullptr || item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = FindItem(child, name)) return found;
  return nullptr;
}

// An Image.Status of Loading (2) anywhere on the window.
bool AnyPictureLoading(QQuickItem* item) {
  // Matched by class name because QQuickImageBase is not in Qt's public headers.
  if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2) return true;
  for (QQuickItem* child : item->childItems())
    if (AnyPictureLoading(child)) return true;
  return false;
}

// Pass it by reference: the signal connections made in the constructor are bound to this object,
// and a copy would hear of no frames.
class Driver {
 public:
  Driver(AppController& app, QQuickWindow& window) : app_(app), window_(window) {
    // Sampled as each frame starts, on the GUI thread: what the frame is about to show.
    QObject::connect(&window_, &QQuickWindow::beforeSynchronizing, &window_, [this] {
      // Once true, the answer is kept until the next wait, so the swap that follows ends the wait
      // even if the condition has turned false in between.
      if (condition_ && !conditionMet_) conditionMet_ = condition_();
    }, Qt::DirectConnection);
    QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] {
      if (trackingPeak_) peakMiB_ = std::max(peakMiB_, ResidentMiB());
      // conditionMet_ stays true after a wait, while loop_ is null again. The test of loop_ keeps
      // frames drawn during Settle or Scroll from quitting a loop that is gone.
      if (conditionMet_ && loop_) loop_->quit();
    });
  }

  // Runs frames until one that started with `shown` true has been presented; false on a time-out.
  bool FrameShowing(std::function<bool()> shown) {
    condition_ = std::move(shown);
    conditionMet_ = false;
    QEventLoop loop;
    loop_ = &loop;
    // The loop is also the timer's context, so a timer still pending when the wait succeeds is
    // dropped with it. Exit code 1 tells a time-out from quit(), which gives 0.
    QTimer::singleShot(kTimeoutMs, &loop, [&] { loop.exit(1); });
    // An unchanged scene draws nothing by itself, so a frame has to be asked for.
    window_.update();
    const bool presented = loop.exec() == 0;
    loop_ = nullptr;
    condition_ = nullptr;
    return presented;
  }
  bool NextFrame() {
    return FrameShowing([] { return true; });
  }
  // Unlike a sleep, this lets loading, animations and frames go on while it waits.
  void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }
  bool OnScreen(const char* name) const { return app_.screenName() == QLatin1String(name); }
  QQuickItem* Item(const char* objectName) const {
    return FindItem(window_.contentItem(), QString::fromLatin1(objectName));
  }
  bool PicturesLoaded() const { return !AnyPictureLoading(window_.contentItem()); }
  // Scrolls `flick` by `step` pixels at the start of each frame, as a fling does, for `frames` frames;
  // the time of each frame from its scroll to its presentation.
  std::vector<double> Scroll(QQuickItem* flick, qreal step, int frames) {
    std::vector<double> times;
    QElapsedTimer frame;
    QEventLoop loop;
    const auto moved = QObject::connect(&window_, &QQuickWindow::afterAnimating, &window_, [&] {
      // Moving the content makes the scene dirty, which brings about the next frame; the single
      // update() below is enough to start the chain.
      flick->setProperty("contentY", flick->property("contentY").toReal() + step);
      frame.start();
    }, Qt::DirectConnection);
    const auto shown = QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [&] {
      // A swap that comes before the first scroll has no start time and is not counted.
      if (!frame.isValid()) return;
      times.push_back(Ms(frame));
      if (static_cast<int>(times.size()) >= frames) loop.quit();
    });
    // A time-out ends the loop in the same way as success; the caller can tell from there being
    // fewer times than `frames`.
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    window_.update();
    loop.exec();
    // Both handlers hold references to locals of this method, so they must be disconnected before
    // it returns.
    QObject::disconnect(moved);
    QObject::disconnect(shown);
    return times;
  }
  // From now on, the highest resident memory seen after a frame.
  void TrackPeak() {
    trackingPeak_ = true;
    peakMiB_ = ResidentMiB();
  }
  double peakMiB() const { return peakMiB_; }

 private:
  AppController& app_;
  QQuickWindow& window_;
  std::function<bool()> condition_;
  bool conditionMet_ = false;
  QEventLoop* loop_ = nullptr;
  bool trackingPeak_ = false;
  double peakMiB_ = 0;
};

// Waits for the screen only, not for its entries; OpenListed checks those itself.
bool ToSettingList(AppController& app, Driver& d) {
  app.invoke(QStringLiteral("GoToITemSetting"));
  return d.FrameShowing([&] { return d.OnScreen("ITemSetting"); });
}

bool OpenListed(AppController& app) {
  auto* list = qobject_cast<qt::EntryListModel*>(app.list(QStringLiteral("settingList")));
  if (list == nullptr || list->count() == 0) return false;
  list->click(0);  // the list entry's tap
  return true;
}

int TimeOpen(AppController& app, Driver& d) {
  if (!ToSettingList(app, d)) return 1;
  // Lets the work left over from the change of screen finish, so that it counts neither in the
  // times nor in the memory baseline.
  d.Settle(500);
  const double before = ResidentMiB();
  d.TrackPeak();
  QElapsedTimer t;
  t.start();
  if (!OpenListed(app) || !d.NextFrame()) return 1;
  const double open = Ms(t);
  // The clock is not restarted, so pictures_ms includes open_ms.
  if (!d.FrameShowing([&] { return d.PicturesLoaded(); })) return 1;
  const double pictures = Ms(t);
  d.Settle(500);
  std::printf("open_ms %.3f\npictures_ms %.3f\nopen_mb %.3f\n", open, pictures, d.peakMiB() - before);
  return 0;
}

int TimeChange(AppController& app, Driver& d) {
  if (!ToSettingList(app, d) || !OpenListed(app)) return 1;
  d.Settle(300);
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);  // the two-handed sword's slot
  d.Settle(300);
  const auto choose = [&](const char* dropdown, int option) {
    // Gives false when the object has no invokable `choose` taking an int, which ends the run
    // instead of timing an apply without its choices.
    return QMetaObject::invokeMethod(app.dropdown(QString::fromLatin1(dropdown)), "choose", Q_ARG(int, option));
  };
  // The bonus-stat view, a line of attack power of grade 5.
  if (!choose("info/enforcesDropdown", 1) || !choose("additional/kind/0", 13) || !choose("additional/value/0", 4))
    return 1;
  d.Settle(300);
  // The samples repeat the same apply on the same open setting, with no reset in between; the
  // pause at the end keeps what one sets off out of the next.
  for (int i = 0; i < kChangeSamples; ++i) {
    QElapsedTimer t;
    t.start();
    app.invoke(QStringLiteral("AdditionalApply"));
    if (!d.NextFrame()) return 1;
    std::printf("change_ms %.3f\n", Ms(t));
    d.Settle(300);
  }
  return 0;
}

int TimeList(AppController& app, Driver& d) {
  d.Settle(300);
  QElapsedTimer t;
  t.start();
  app.invoke(QStringLiteral("GoToITemSetting"));  // the title's start button
  const bool shown = d.FrameShowing([&] {
    // The screen's name alone is not enough: the clock runs until a frame starts with the list
    // present and its count above 0.
    QQuickItem* list = d.OnScreen("ITemSetting") ? d.Item("settingList") : nullptr;
    return list != nullptr && list->property("count").toInt() > 0;
  });
  if (!shown) return 1;
  const double list = Ms(t);
  QQuickItem* view = d.Item("settingList");
  std::printf("list_ms %.3f\nlist_count %d\n", list, view->property("count").toInt());
  // Down the list at a fling's pace: 240 frames of 40 px pass about 115 entries through the view.
  d.Settle(300);
  const std::vector<double> frames = d.Scroll(view, 40, kScrollFrames);
  // Too few frames means that Scroll timed out. Returning here also keeps max_element off an empty
  // range.
  if (static_cast<int>(frames.size()) < kScrollFrames) return 1;
  const double longest = *std::max_element(frames.begin(), frames.end());
  // The limit is 1000 / 60, about 16.67 ms: a frame of 16.6 ms is in time, one of 17 ms is late.
  const auto late = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kFrameMs; });
  std::printf("scroll_longest_frame_ms %.3f\nscroll_late_frames %d\n", longest, static_cast<int>(late));
  return 0;
}

}  // namespace

int RunScreens(int argc, char** argv, const char* kind, const char* appData) {
  // Only the figures go to the standard output; the core's errors still show.
  const log::ScopedSinks sinks({}, [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  // Both variables must be set before the application object exists, as Qt picks its platform
  // plugin while constructing it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication application(argc, argv);
  qt::SetUpLooks(application);
  // Declared before the engine and so destroyed after it: the controller outlives the QML scene.
  AppController app(QString::fromUtf8(appData));
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.load(QUrl(QStringLiteral("qrc:/Temset/Main.qml")));
  // There is no root object when the QML failed to load.
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) return 1;
  Driver d(app, *window);
  if (!d.FrameShowing([&] { return d.OnScreen("Main"); })) return 1;
  if (std::strcmp(kind, "open") == 0) return TimeOpen(app, d);
  if (std::strcmp(kind, "change") == 0) return TimeChange(app, d);
  if (std::strcmp(kind, "list") == 0) return TimeList(app, d);
  std::fprintf(stderr, "unknown run %s\n", kind);
  return 2;
}

}  // namespace temset::bench
