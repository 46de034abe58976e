/*
 * Passes text between the core's std::string, taken as UTF-8, and Qt's clipboard; without a
 * clipboard, writes are dropped and reads give an empty string.
 */
#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace temset::qt {

void QtClipboard::SetText(std::string text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
}

std::string QtClipboard::Text() const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard != nullptr ? clipboard->text().toStdString() : std::string();
}

}  // namespace temset::qt
