#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "entry_list_model.h"
#include "model_adapters.h"
#include "qt_clipboard.h"
#include "qt_http_client.h"
#include "qt_resources.h"
#include "screens/temset_app.h"

class QQmlEngine;
class QJSEngine;

namespace temset::qt {

// The one bridge between QML and the core: it runs the app's frames, hands QML the models of the
// loaded screen by name and forwards taps to the screen's handlers.
class AppController : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(App)
  QML_SINGLETON
  Q_PROPERTY(QString screenName READ screenName NOTIFY screenChanged)
  Q_PROPERTY(QObject* popUps READ popUps CONSTANT)

 public:
  // `pageFetch` says where the item-setting screen fetches the probability page from; none by default.
  explicit AppController(const QString& appDataFolder, CrawlSettings pageFetch = {}, QObject* parent = nullptr);
  ~AppController() override;

  // The instance the program made before loading QML.
  static AppController* create(QQmlEngine*, QJSEngine*);
  static AppController* instance() { return s_instance; }

  QString screenName() const;
  QObject* popUps() { return popUps_; }

  Q_INVOKABLE QObject* panel(const QString& name);
  Q_INVOKABLE QObject* label(const QString& name);
  Q_INVOKABLE QObject* dropdown(const QString& name);
  Q_INVOKABLE QObject* field(const QString& name);
  Q_INVOKABLE QObject* toggle(const QString& name);
  Q_INVOKABLE QObject* image(const QString& name);
  Q_INVOKABLE QObject* scrollBar(const QString& name);
  Q_INVOKABLE QObject* scrollRect(const QString& name);
  Q_INVOKABLE QObject* list(const QString& name);
  // A fixed caption of the loaded screen's layout.
  Q_INVOKABLE QString caption(const QString& name);
  // The rows of a declared table of the loaded screen, each a map of its key, kind, caption, argument and
  // the registered names of its models by what they are for ("panel", "valueLabel", …).
  Q_INVOKABLE QVariantList table(const QString& name);
  Q_INVOKABLE void invoke(const QString& action, int argument = 0);

  Q_INVOKABLE void tick(qreal deltaSeconds);
  Q_INVOKABLE void back();

  TemsetApp& core() { return *app_; }

 signals:
  void screenChanging();
  void screenChanged();
  void quitRequested();

 private:
  template <class A, class M>
  QObject* Adapter(const QString& name);
  void DetachAll();
  // QML asked for something the loaded screen does not have: a fault of the QML, reported as a warning.
  static void ReportMissing(const char* what, const QString& name);

  QtResources resources_;
  QtHttpClient http_;  // before the app, whose fetches it carries
  QtClipboard clipboard_;
  std::unique_ptr<TemsetApp> app_;
  EntryListModel* popUps_ = nullptr;
  QHash<QString, QPointer<QObject>> adapters_;
  static inline AppController* s_instance = nullptr;
};

}  // namespace temset::qt
