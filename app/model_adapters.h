/*
 * Lets QML bind to the core's widgets through a QObject base with a single signal, changed(), and
 * a Watching base that holds the model and its subscription. A change in the core runs the
 * subscribed callback, changed() fires, and QML reads the properties again. User input goes the
 * other way, through invokables that call the model. After Detach the getters return fixed
 * defaults and the invokables do nothing, so QML items may hold an adapter longer than its model
 * lives.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/widgets.h"

// QObject faces of the core's widget models: properties for QML to bind, invokables for user input.
// An adapter lets go of its model when the screen that owns the model goes (Detach).

namespace temset::qt {

QString ToQString(const std::string& text);
std::string ToStd(const QString& text);
QColor ToQColor(const Color& c);

// The signal sits in this plain class because Q_OBJECT does not work in a class template; Watching
// emits it through a ModelAdapter pointer.
class ModelAdapter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Must be called while the model is alive, since it unsubscribes there. It emits nothing, so
  // bindings keep the values they last read.
  virtual void Detach() = 0;
 signals:
  void changed();
};

// Holds one subscription at a time. There is no destructor to end it, so Detach has to come before
// an adapter is deleted while its model lives on.
template <class M>
class Watching {
 protected:
  void Watch(M* model, ModelAdapter* self) {
    // The model must not be null, as it is used at once; AppController::Adapter checks this before
    // it makes an adapter.
    model_ = model;
    subscription_ = model_->Subscribe([self] { emit self->changed(); });
  }
  void Unwatch() {
    // The check allows repeated Detach calls.
    if (model_ != nullptr) model_->Unsubscribe(subscription_);
    model_ = nullptr;
  }
  M* model_ = nullptr;
  int subscription_ = 0;
};

class PanelModel : public ModelAdapter, Watching<Panel> {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
 public:
  PanelModel(Panel* panel, QObject* parent) : ModelAdapter(parent) { Watch(panel, this); }
  // A detached panel counts as hidden.
  bool shown() const { return model_ != nullptr && model_->shown(); }
  void Detach() override { Unwatch(); }
};

class LabelModel : public ModelAdapter, Watching<Label> {
  Q_OBJECT
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(QString styledText READ styledText NOTIFY changed)
  Q_PROPERTY(QColor color READ color NOTIFY changed)
 public:
  LabelModel(Label* label, QObject* parent) : ModelAdapter(parent) { Watch(label, this); }
  QString text() const;
  QString styledText() const;
  QColor color() const;
  void Detach() override { Unwatch(); }
};

class DropdownModel : public ModelAdapter, Watching<Dropdown> {
  Q_OBJECT
  Q_PROPERTY(QStringList options READ options NOTIFY changed)
  Q_PROPERTY(int value READ value NOTIFY changed)
 public:
  DropdownModel(Dropdown* dropdown, QObject* parent) : ModelAdapter(parent) { Watch(dropdown, this); }
  QStringList options() const;
  int value() const { return model_ ? model_->value() : 0; }
  Q_INVOKABLE void choose(int index);
  void Detach() override { Unwatch(); }
};

class FieldModel : public ModelAdapter, Watching<InputField> {
  Q_OBJECT
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(bool numeric READ numeric CONSTANT)
  Q_PROPERTY(bool decimal READ decimal CONSTANT)
 public:
  FieldModel(InputField* field, QObject* parent) : ModelAdapter(parent) { Watch(field, this); }
  QString text() const { return model_ ? ToQString(model_->text()) : QString(); }
  // True for every content type but Standard, so a decimal field answers true to both this and
  // decimal(). Both are CONSTANT: QML is not told if the type changes.
  bool numeric() const { return model_ && model_->contentType() != InputField::ContentType::Standard; }
  bool decimal() const { return model_ && model_->contentType() == InputField::ContentType::DecimalNumber; }
  Q_INVOKABLE void type(const QString& text);
  Q_INVOKABLE void endEdit();
  void Detach() override { Unwatch(); }
};

class ToggleModel : public ModelAdapter, Watching<Toggle> {
  Q_OBJECT
  Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
 public:
  ToggleModel(Toggle* toggle, QObject* parent) : ModelAdapter(parent) { Watch(toggle, this); }
  bool isOn() const { return model_ && model_->isOn(); }
  Q_INVOKABLE void set(bool on) {
    // Nothing is emitted here; QML hears of the new state through the model's subscription.
    if (model_) model_->SetIsOn(on);
  }
  void Detach() override { Unwatch(); }
};

class ImageModel : public ModelAdapter, Watching<Image> {
  Q_OBJECT
  Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
  Q_PROPERTY(QColor color READ color NOTIFY changed)
  Q_PROPERTY(qreal width READ width NOTIFY changed)
  Q_PROPERTY(qreal height READ height NOTIFY changed)
 public:
  ImageModel(Image* image, QObject* parent) : ModelAdapter(parent) { Watch(image, this); }
  QString sprite() const { return model_ ? ToQString(model_->sprite()) : QString(); }
  QColor color() const { return model_ ? ToQColor(model_->color()) : QColor(); }
  qreal width() const { return model_ ? model_->width() : 0; }
  qreal height() const { return model_ ? model_->height() : 0; }
  void Detach() override { Unwatch(); }
};

class ScrollBarModel : public ModelAdapter, Watching<ScrollBar> {
  Q_OBJECT
  Q_PROPERTY(qreal value READ value NOTIFY changed)
 public:
  ScrollBarModel(ScrollBar* bar, QObject* parent) : ModelAdapter(parent) { Watch(bar, this); }
  // Without a model the bar rests at 1, the top.
  qreal value() const { return model_ ? model_->value() : 1; }
  // Where the user scrolled to: 1 at the top, 0 at the bottom.
  Q_INVOKABLE void set(qreal value) {
    if (model_) model_->SetValue(static_cast<float>(value));
  }
  void Detach() override { Unwatch(); }
};

}  // namespace temset::qt
