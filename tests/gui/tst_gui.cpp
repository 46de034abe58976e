#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <cstdio>
#include <memory>

#include "app_controller.h"
#include "app_setup.h"
#include "platform/log.h"

Q_IMPORT_QML_PLUGIN(TemsetPlugin)

namespace {

// Every warning of the run: a QML binding error, a name the screen does not have, an error of the core.
// Any of them fails the run, though each test function may have passed.
QStringList& Faults() {
  static QStringList faults;
  return faults;
}

void Record(QtMsgType type, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) Faults().append(message);
}

// Outside the test functions (loading the screens, tearing down): recorded, then printed as usual.
QtMessageHandler g_beforeTests = nullptr;
void RecordOutsideTests(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Record(type, message);
  if (g_beforeTests) g_beforeTests(type, context, message);
}

// While the test logger runs it replaces every handler; this one goes in front of it, so that its QWARN
// lines still show where a warning happened.
QtMessageHandler g_testLogger = nullptr;
void RecordInTests(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Record(type, message);
  if (g_testLogger) g_testLogger(type, context, message);
}

}  // namespace

// Called by the test case when it starts, once the test logger has put in its handler.
class Messages : public QObject {
  Q_OBJECT
 public:
  Q_INVOKABLE void watch() {
    const QtMessageHandler current = qInstallMessageHandler(RecordInTests);
    if (current != RecordInTests) g_testLogger = current;
  }
};

// What a Korean input method does with composed syllables: commits them to the focused field. Key events
// carry only Latin text, so a test types Hangul through this (as "Keyboard.commit(text)").
class Keyboard : public QObject {
  Q_OBJECT
 public:
  Q_INVOKABLE bool commit(const QString& text) {
    QObject* target = QGuiApplication::focusObject();
    if (target == nullptr) return false;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
    return true;
  }
};

// Every run starts from an empty data folder of its own.
class Setup : public QObject {
  Q_OBJECT
 public slots:
  void applicationAvailable() {
    temset::qt::SetUpLooks(*static_cast<QGuiApplication*>(QGuiApplication::instance()));
    controller_ = std::make_unique<temset::qt::AppController>(data_.path());
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->rootContext()->setContextProperty(QStringLiteral("Keyboard"), &keyboard_);
    engine->rootContext()->setContextProperty(QStringLiteral("Messages"), &messages_);
  }
  void cleanupTestCase() { controller_.reset(); }

 private:
  QTemporaryDir data_;
  Keyboard keyboard_;
  Messages messages_;
  std::unique_ptr<temset::qt::AppController> controller_;
};

int main(int argc, char** argv) {
  // A runtime folder of the run's own, so that the platform has nothing to warn about.
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  // A home of the run's own: the backup form offers it.
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  const temset::log::ScopedSinks sinks([](std::string_view line) { std::printf("%.*s\n", int(line.size()), line.data()); },
                                       [](std::string_view line) {
                                         Faults().append(QStringLiteral("core error: ") +
                                                         QString::fromUtf8(line.data(), qsizetype(line.size())));
                                       });
  g_beforeTests = qInstallMessageHandler(RecordOutsideTests);
  Setup setup;
  const int failed = quick_test_main_with_setup(argc, argv, "temset_gui", nullptr, &setup);
  if (!Faults().isEmpty()) {
    std::fprintf(stderr, "FAIL: %lld warning(s) during the run:\n", static_cast<long long>(Faults().size()));
    for (const QString& fault : Faults()) std::fprintf(stderr, "  %s\n", qUtf8Printable(fault));
    return failed != 0 ? failed : 1;
  }
  return failed;
}

#include "tst_gui.moc"
