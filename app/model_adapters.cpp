#include "model_adapters.h"

#include "platform/panel_colors.h"
#include "platform/rich_text.h"

namespace temset::qt {

QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string ToStd(const QString& text) { return text.toStdString(); }

QColor ToQColor(const Color& c) {
  QColor color;
  color.setRgbF(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
  return color;
}

QString LabelModel::text() const { return model_ ? ToQString(model_->text()) : QString(); }

QString LabelModel::styledText() const { return model_ ? ToQString(ToStyledText(model_->text())) : QString(); }

// Labels are drawn on the dark panels.
QColor LabelModel::color() const { return model_ ? ToQColor(OnDarkPanels(model_->color())) : QColor(Qt::black); }

QStringList DropdownModel::options() const {
  QStringList list;
  if (model_)
    for (const auto& o : model_->options()) list << ToQString(o);
  return list;
}

void DropdownModel::choose(int index) {
  if (model_) model_->SetValue(index);
}

void FieldModel::type(const QString& text) {
  if (model_ == nullptr) return;
  model_->SetText(ToStd(text));
  // The core may refuse what was typed and keep its text; the field must show the core's text again.
  emit changed();
}

void FieldModel::endEdit() {
  if (model_) model_->EndEdit();
}

}  // namespace temset::qt
