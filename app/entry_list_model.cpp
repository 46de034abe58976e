#include "entry_list_model.h"

#include "platform/rich_text.h"

namespace temset::qt {

EntryListModel::EntryListModel(Container* container, QObject* parent)
    : QAbstractListModel(parent), container_(container) {
  subscription_ = container_->Subscribe([this] { Rebuild(); });
  WatchEntries();
}

void EntryListModel::Detach() {
  if (container_ == nullptr) return;
  UnwatchEntries();
  container_->Unsubscribe(subscription_);
  beginResetModel();
  container_ = nullptr;
  endResetModel();
  emit countChanged();
}

void EntryListModel::WatchEntries() {
  for (std::size_t i = 0; i < container_->childCount(); ++i) {
    Entry* entry = &container_->GetChild(i);
    const int id = entry->Subscribe([this, entry] {
      const int row = container_ ? container_->IndexOf(entry) : -1;
      if (row < 0) return;
      emit dataChanged(index(row), index(row));
      emit shownCountChanged();
    });
    watched_.emplace_back(entry, id);
  }
}

void EntryListModel::UnwatchEntries() {
  // Entries still in the container are alive; the ones already gone took their observers with them.
  for (auto& [entry, id] : watched_)
    if (container_ && container_->IndexOf(entry) >= 0) entry->Unsubscribe(id);
  watched_.clear();
}

void EntryListModel::Rebuild() {
  beginResetModel();
  UnwatchEntries();
  WatchEntries();
  endResetModel();
  emit countChanged();
  emit shownCountChanged();
}

int EntryListModel::shownCount() const {
  int shown = 0;
  for (int row = 0; row < rowCount(); ++row) shown += container_->GetChild(static_cast<std::size_t>(row)).shown();
  return shown;
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || container_ == nullptr) return 0;
  return static_cast<int>(container_->childCount());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  if (container_ == nullptr || index.row() < 0 || index.row() >= rowCount()) return {};
  const Entry& e = container_->GetChild(static_cast<std::size_t>(index.row()));
  QStringList strings;
  switch (role) {
    case Texts:
      for (const auto& l : e.labels) strings << ToQString(l->text());
      return strings;
    case StyledTexts:
      for (const auto& l : e.labels) strings << ToQString(ToStyledText(l->text()));
      return strings;
    case TextColors:
      for (const auto& l : e.labels) strings << ToQColor(l->color()).name(QColor::HexArgb);
      return strings;
    case Sprites:
      for (const auto& i : e.images) strings << ToQString(i->sprite());
      return strings;
    case ImageColors:
      for (const auto& i : e.images) strings << ToQColor(i->color()).name(QColor::HexArgb);
      return strings;
    case Shown:
      return e.shown();
    default:
      return {};
  }
}

QHash<int, QByteArray> EntryListModel::roleNames() const {
  return {{Texts, "texts"},       {StyledTexts, "styledTexts"}, {TextColors, "textColors"},
          {Sprites, "sprites"},   {ImageColors, "imageColors"}, {Shown, "shown"}};
}

void EntryListModel::click(int row) {
  if (container_ == nullptr || row < 0 || row >= rowCount()) return;
  container_->GetChild(static_cast<std::size_t>(row)).Click();
}

QString EntryListModel::text(int row, int label) const {
  if (container_ == nullptr || row < 0 || row >= rowCount()) return {};
  const Entry& e = container_->GetChild(static_cast<std::size_t>(row));
  if (label < 0 || static_cast<std::size_t>(label) >= e.labels.size()) return {};
  return ToQString(e.labels[static_cast<std::size_t>(label)]->text());
}

}  // namespace temset::qt
