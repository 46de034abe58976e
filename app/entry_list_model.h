#pragma once

#include <QAbstractListModel>

#include "model_adapters.h"
#include "platform/widgets.h"

namespace temset::qt {

// A container of entries (saved settings, pop-ups, …) as a list model; each row carries its labels
// and images as lists, and a tap on a row goes to the entry.
class EntryListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)
 public:
  enum Role { Texts = Qt::UserRole + 1, StyledTexts, TextColors, Sprites, ImageColors, Shown };

  EntryListModel(Container* container, QObject* parent);
  ~EntryListModel() override { Detach(); }
  void Detach();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return rowCount(); }
  int shownCount() const;

  Q_INVOKABLE void click(int row);
  Q_INVOKABLE QString text(int row, int label) const;

 signals:
  void countChanged();
  void shownCountChanged();

 private:
  void Rebuild();
  void WatchEntries();
  void UnwatchEntries();

  Container* container_;
  int subscription_ = 0;
  std::vector<std::pair<Entry*, int>> watched_;
};

}  // namespace temset::qt
