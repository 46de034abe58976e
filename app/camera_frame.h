#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace temset::qt {

// The fixed-aspect rule for QML: where the 9:16 frame lies in a window.
class CameraFrame : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Camera)
  QML_SINGLETON
 public:
  using QObject::QObject;
  // The frame in a window of `width` by `height`, in the window's units: centred, 9 wide by 16 high.
  Q_INVOKABLE QRectF frame(qreal width, qreal height) const;
};

}  // namespace temset::qt
