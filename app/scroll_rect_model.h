#pragma once

#include "model_adapters.h"
#include "platform/scroll_rect.h"

namespace temset::qt {

// A scroll view's position for QML to move its content to, and the finger's drags for the core.
class ScrollRectModel : public ModelAdapter, Watching<ScrollRect> {
  Q_OBJECT
  Q_PROPERTY(qreal horizontal READ horizontal NOTIFY changed)
  Q_PROPERTY(qreal vertical READ vertical NOTIFY changed)
  Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
 public:
  ScrollRectModel(ScrollRect* view, QObject* parent) : ModelAdapter(parent) { Watch(view, this); }
  qreal horizontal() const { return model_ ? model_->horizontalNormalizedPosition() : 0; }
  qreal vertical() const { return model_ ? model_->verticalNormalizedPosition() : 0; }
  bool dragging() const { return model_ && model_->dragging(); }
  // Where the finger has moved the content to.
  Q_INVOKABLE void setHorizontal(qreal position) {
    if (model_) model_->SetHorizontalNormalizedPosition(static_cast<float>(position));
  }
  Q_INVOKABLE void setVertical(qreal position) {
    if (model_) model_->SetVerticalNormalizedPosition(static_cast<float>(position));
  }
  Q_INVOKABLE void beginDrag() {
    if (model_) model_->BeginDrag();
  }
  Q_INVOKABLE void endDrag() {
    if (model_) model_->EndDrag();
  }
  void Detach() override { Unwatch(); }
};

}  // namespace temset::qt
