/*
 * Turns the names that QML asks for into QObject adapters over the current screen's registry and
 * keeps them in adapters_ until that screen goes. The core drives the turnover: its
 * onScreenChanging callback drops the adapters and then tells QML, and onScreenChanged tells QML
 * when it can look names up again. A name the screen lacks gives a warning and a null or empty
 * result, so a wrong name in QML does not stop the app.
 */
#include "app_controller.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QVariantMap>

#include "picture_provider.h"
#include "scroll_rect_model.h"

namespace temset::qt {

AppController::AppController(const QString& appDataFolder, CrawlSettings pageFetch, QObject* parent)
    : QObject(parent),
      app_(std::make_unique<TemsetApp>(ToStd(appDataFolder), resources_, Crawling(&http_, std::move(pageFetch)),
                                       &clipboard_)) {
  s_instance = this;
  // This container belongs to the app and not to a screen, so its model stays out of adapters_ and
  // keeps its rows through DetachAll.
  popUps_ = new EntryListModel(&app_->popUps().popUps(), this);
  app_->onScreenChanging = [this] {
    DetachAll();
    emit screenChanging();
  };
  app_->onScreenChanged = [this] { emit screenChanged(); };
}

AppController::~AppController() {
  // The adapters and popUps_ unsubscribe from objects reached through app_, so both must let go
  // before the reset. As a child, popUps_ is deleted only later, by the QObject base destructor;
  // the Detach in its own destructor then finds nothing left to do.
  DetachAll();
  popUps_->Detach();
  app_.reset();
  if (s_instance == this) s_instance = nullptr;
}

AppController* AppController::create(QQmlEngine* engine, QJSEngine*) {
  // Without this the engine would own the singleton it gets here and delete it, although the
  // program holds the controller itself.
  QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
  // The pictures the core names are served by the engine that shows them.
  if (engine != nullptr && engine->imageProvider(QLatin1String(PictureProvider::kName)) == nullptr)
    engine->addImageProvider(QLatin1String(PictureProvider::kName), new PictureProvider);
  return s_instance;
}

QString AppController::screenName() const { return ToQString(std::string(app_->CurrentScreenName())); }

void AppController::DetachAll() {
  // The screen's models go now; QML items of the old screen may outlive them by a frame.
  for (const auto& adapter : adapters_) {
    // The QPointer reads as null when the adapter was already deleted elsewhere.
    if (!adapter) continue;
    // EntryListModel derives from QAbstractListModel and not from ModelAdapter, so each kind needs
    // its own cast.
    if (auto* a = qobject_cast<ModelAdapter*>(adapter)) a->Detach();
    if (auto* l = qobject_cast<EntryListModel*>(adapter)) l->Detach();
    adapter->deleteLater();
  }
  adapters_.clear();
}

template <class A, class M>
QObject* AppController::Adapter(const QString& name) {
  // The class name keeps different adapters of one name apart: panel("a") is stored under
  // "temset::qt::PanelModel/a", label("a") under "temset::qt::LabelModel/a".
  const QString key = QString::fromLatin1(A::staticMetaObject.className()) + u'/' + name;
  if (auto existing = adapters_.value(key)) return existing;
  // A name property whose binding has not run yet.
  if (name.isEmpty()) return nullptr;
  M* model = app_->screen().registry.Find<M>(ToStd(name));
  if (model == nullptr) {
    ReportMissing("화면에 없는 요소", name);
    return nullptr;
  }
  auto* adapter = new A(model, this);
  QJSEngine::setObjectOwnership(adapter, QJSEngine::CppOwnership);
  adapters_.insert(key, adapter);
  return adapter;
}

QObject* AppController::panel(const QString& name) { return Adapter<PanelModel, Panel>(name); }
QObject* AppController::label(const QString& name) { return Adapter<LabelModel, Label>(name); }
QObject* AppController::dropdown(const QString& name) { return Adapter<DropdownModel, Dropdown>(name); }
QObject* AppController::field(const QString& name) { return Adapter<FieldModel, InputField>(name); }
QObject* AppController::toggle(const QString& name) { return Adapter<ToggleModel, Toggle>(name); }
QObject* AppController::image(const QString& name) { return Adapter<ImageModel, Image>(name); }
QObject* AppController::scrollBar(const QString& name) { return Adapter<ScrollBarModel, ScrollBar>(name); }
QObject* AppController::scrollRect(const QString& name) { return Adapter<ScrollRectModel, ScrollRect>(name); }

QObject* AppController::list(const QString& name) { return Adapter<EntryListModel, Container>(name); }

QString AppController::caption(const QString& name) {
  // Captions are labels registered under a prefix: caption("title") finds "caption/title". The
  // text is read once, so unlike label() it brings QML no later changes.
  const Label* label = app_->screen().registry.Find<Label>("caption/" + ToStd(name));
  if (label == nullptr) {
    ReportMissing("화면에 없는 문구", name);
    return {};
  }
  return ToQString(label->text());
}

QVariantList AppController::table(const QString& name) {
  if (name.isEmpty()) return {};
  const std::vector<TableRow>* rows = app_->screen().registry.FindTable(ToStd(name));
  if (rows == nullptr) {
    ReportMissing("화면에 없는 표", name);
    return {};
  }
  QVariantList list;
  for (const TableRow& row : *rows) {
    QVariantMap map{{QStringLiteral("key"), ToQString(row.key)},
                    {QStringLiteral("kind"), ToQString(row.kind)},
                    {QStringLiteral("caption"), ToQString(row.caption)},
                    {QStringLiteral("argument"), row.argument}};
    for (const auto& [part, model] : row.models) map.insert(ToQString(part), ToQString(model));
    list.append(map);
  }
  return list;
}

void AppController::invoke(const QString& action, int argument) {
  if (!app_->screen().registry.Invoke(ToStd(action), argument)) ReportMissing("없는 동작", action);
}

void AppController::ReportMissing(const char* what, const QString& name) {
  qWarning("%s: %s", what, qUtf8Printable(name));
}

void AppController::tick(qreal deltaSeconds) {
  app_->Tick(static_cast<float>(deltaSeconds));
  // Asked after every frame, so the signal repeats with each tick for as long as the request
  // stands.
  if (app_->quitRequested()) emit quitRequested();
}

void AppController::back() { app_->PressBack(); }

}  // namespace temset::qt
