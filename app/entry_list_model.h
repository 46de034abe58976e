#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "model_adapters.h"
#include "platform/widgets.h"

namespace temset::qt {

// A container of entries (saved settings, pop-ups, …) as a list model; each row carries its labels
// and images, and a tap on a row goes to the entry. The container's news arrive as row changes: rows
// removed, rows added at the end, rows changed, a batch of the core's changes as one update.
class EntryListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)
 public:
  // The lists hold every label's or image's value in order; the single roles, the first ones' (empty
  // or transparent when the entry has none), so that a delegate reads one plain value per role.
  enum Role {
    Texts = Qt::UserRole + 1,
    StyledTexts,
    TextColors,
    Sprites,
    ImageColors,
    Shown,
    Text0,
    Text1,
    TextColor0,
    Sprite0,
    ImageColor0,
    ImageColor1,
  };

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
  struct Row {
    std::uint64_t serial;
    Entry* entry;
  };
  void Update();
  const Entry* EntryAt(int row) const;

  Container* container_;
  int subscription_ = 0;
  // The rows as the views were last told; entries of the container's that they have not been told of
  // yet are not here.
  std::vector<Row> rows_;
};

}  // namespace temset::qt
