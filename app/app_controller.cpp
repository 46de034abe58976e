#include "app_controller.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "platform/log.h"

namespace temset::qt {

AppController::AppController(const QString& appDataFolder, QObject* parent)
    : QObject(parent), app_(std::make_unique<TemsetApp>(ToStd(appDataFolder), resources_)) {
  s_instance = this;
  popUps_ = new EntryListModel(&app_->popUps().popUps(), this);
  app_->onScreenChanging = [this] {
    DetachAll();
    emit screenChanging();
  };
  app_->onScreenChanged = [this] { emit screenChanged(); };
}

AppController::~AppController() {
  DetachAll();
  popUps_->Detach();
  app_.reset();
  if (s_instance == this) s_instance = nullptr;
}

AppController* AppController::create(QQmlEngine*, QJSEngine*) {
  QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
  return s_instance;
}

QString AppController::screenName() const { return ToQString(std::string(app_->CurrentScreenName())); }

void AppController::DetachAll() {
  // The screen's models go now; QML items of the old screen may outlive them by a frame.
  for (const auto& adapter : adapters_) {
    if (!adapter) continue;
    if (auto* a = qobject_cast<ModelAdapter*>(adapter)) a->Detach();
    if (auto* l = qobject_cast<EntryListModel*>(adapter)) l->Detach();
    adapter->deleteLater();
  }
  adapters_.clear();
}

template <class A, class M>
QObject* AppController::Adapter(const QString& name) {
  const QString key = QString::fromLatin1(A::staticMetaObject.className()) + u'/' + name;
  if (auto existing = adapters_.value(key)) return existing;
  M* model = app_->screen().registry.Find<M>(ToStd(name));
  if (model == nullptr) {
    log::Error("화면에 없는 요소: " + ToStd(name));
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

QObject* AppController::list(const QString& name) { return Adapter<EntryListModel, Container>(name); }

QString AppController::caption(const QString& name) {
  const Label* label = app_->screen().registry.Find<Label>("caption/" + ToStd(name));
  return label ? ToQString(label->text()) : QString();
}

void AppController::invoke(const QString& action, int argument) {
  if (!app_->screen().registry.Invoke(ToStd(action), argument)) log::Error("없는 동작: " + ToStd(action));
}

void AppController::tick(qreal deltaSeconds) {
  app_->Tick(static_cast<float>(deltaSeconds));
  if (app_->quitRequested()) emit quitRequested();
}

void AppController::back() { app_->PressBack(); }

}  // namespace temset::qt
