/*
 * Mirrors a container's entries in rows_ and tells views of changes as exact row ranges. The
 * container's news calls Update, which removes, appends and then reports changed rows, altering
 * rows_ only between the matching begin and end calls. Reads and clicks go through rows_ and not
 * the container, so a view never meets an entry it has not been told of. Detach empties the model
 * for good.
 */
#include "entry_list_model.h"

#include <unordered_set>

#include "platform/panel_colors.h"
#include "platform/rich_text.h"

namespace temset::qt {

EntryListModel::EntryListModel(Container* container, QObject* parent)
    : QAbstractListModel(parent), container_(container) {
  for (std::size_t i = 0; i < container_->childCount(); ++i) {
    Entry& entry = container_->GetChild(i);
    rows_.push_back({entry.serial(), &entry});
  }
  subscription_ = container_->rowNews().Subscribe([this] { Update(); });
}

void EntryListModel::Detach() {
  // Makes a second call harmless: the controller detaches first, and the destructor calls this
  // again. The first call has to come while the container is still alive.
  if (container_ == nullptr) return;
  container_->rowNews().Unsubscribe(subscription_);
  beginResetModel();
  container_ = nullptr;
  rows_.clear();
  endResetModel();
  emit countChanged();
}

void EntryListModel::Update() {
  const std::size_t n = container_->childCount();
  const std::size_t before = rows_.size();
  // The container keeps the order of its entries and adds at the end: a row of ours is kept when the
  // container's next entry is the same one, else it was destroyed.
  std::vector<std::size_t> gone;
  // Serials are compared because the entry pointer of a destroyed row may no longer be followed.
  // With rows 1 2 3 4 5 and a container of 1 4 6, rows 0 and 3 match, gone becomes {1, 2, 4} and
  // next ends at 2, the position of the new entry 6.
  std::size_t next = 0;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (next < n && container_->GetChild(next).serial() == rows_[r].serial)
      ++next;
    else
      gone.push_back(r);
  }
  // From the last run of destroyed rows to the first, so that the earlier rows keep their numbers.
  for (std::size_t k = gone.size(); k > 0;) {
    // For gone = {1, 2, 4} the first pass removes row 4 alone, the second rows 1 to 2 in one step.
    const std::size_t last = gone[--k];
    std::size_t first = last;
    while (k > 0 && gone[k - 1] == first - 1) first = gone[--k];
    beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first), rows_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    endRemoveRows();
  }
  // Equals next here, since each kept row matched one entry; new rows therefore start at this
  // number, and row r again stands for the container's child r.
  const std::size_t kept = rows_.size();
  if (next < n) {
    beginInsertRows({}, static_cast<int>(kept), static_cast<int>(n - 1));
    for (std::size_t i = next; i < n; ++i) {
      Entry& entry = container_->GetChild(i);
      rows_.push_back({entry.serial(), &entry});
    }
    endInsertRows();
  }
  // Rows just added were read whole; the kept ones that changed are told in runs.
  const auto& changed = container_->changedEntries();
  if (!changed.empty() && kept > 0) {
    // Pointers can be compared now, because the rows of destroyed entries are gone. The set may
    // also hold entries just added, which the loop skips by stopping at kept.
    const std::unordered_set<const Entry*> dirty(changed.begin(), changed.end());
    for (std::size_t r = 0; r < kept;) {
      if (!dirty.contains(rows_[r].entry)) {
        ++r;
        continue;
      }
      const std::size_t first = r;
      while (r < kept && dirty.contains(rows_[r].entry)) ++r;
      // No roles are named, so views read all of them again. Changed rows 1, 2 and 4 give two
      // signals, 1 to 2 and 4 to 4.
      emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(r - 1)));
    }
  }
  // One row removed and one added leave the count as it was. The shown count can change without
  // any row coming or going, so its signal is sent every time.
  if (rows_.size() != before) emit countChanged();
  emit shownCountChanged();
}

const Entry* EntryListModel::EntryAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
  return rows_[static_cast<std::size_t>(row)].entry;
}

int EntryListModel::shownCount() const {
  int shown = 0;
  for (const Row& row : rows_) shown += row.entry->shown();
  return shown;
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: only the invalid root index has children.
  if (parent.isValid()) return 0;
  return static_cast<int>(rows_.size());
}

namespace {

// The form is #AARRGGBB, so alpha survives in a string list; opaque red becomes "#ffff0000".
QString ColorName(const Color& c) { return ToQColor(c).name(QColor::HexArgb); }

QString LabelText(const Entry& e, std::size_t k) { return k < e.labels.size() ? ToQString(e.labels[k]->text()) : QString(); }

QColor ImageColor(const Entry& e, std::size_t k) {
  return k < e.images.size() ? ToQColor(e.images[k]->color()) : QColor(Qt::transparent);
}

}  // namespace

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  const Entry* entry = EntryAt(index.row());
  if (entry == nullptr) return {};
  const Entry& e = *entry;
  QStringList strings;
  switch (role) {
    case Texts:
      for (const auto& l : e.labels) strings << ToQString(l->text());
      return strings;
    case StyledTexts:
      for (const auto& l : e.labels) strings << ToQString(ToStyledText(l->text()));
      return strings;
    case TextColors:
      for (const auto& l : e.labels) strings << ColorName(OnDarkPanels(l->color()));
      return strings;
    case Sprites:
      for (const auto& i : e.images) strings << ToQString(i->sprite());
      return strings;
    case ImageColors:
      for (const auto& i : e.images) strings << ColorName(i->color());
      return strings;
    case Shown:
      return e.shown();
    case Text0:
      return LabelText(e, 0);
    case Text1:
      return LabelText(e, 1);
    case TextColor0:
      return e.labels.empty() ? QColor(Qt::transparent) : ToQColor(e.labels[0]->color());
    case Sprite0:
      return e.images.empty() ? QString() : ToQString(e.images[0]->sprite());
    case ImageColor0:
      return ImageColor(e, 0);
    case ImageColor1:
      return ImageColor(e, 1);
    default:
      return {};
  }
}

QHash<int, QByteArray> EntryListModel::roleNames() const {
  return {{Texts, "texts"},           {StyledTexts, "styledTexts"},
          {TextColors, "textColors"}, {Sprites, "sprites"},
          {ImageColors, "imageColors"}, {Shown, "shown"},
          {Text0, "text0"},           {Text1, "text1"},
          {TextColor0, "textColor0"}, {Sprite0, "sprite0"},
          {ImageColor0, "imageColor0"}, {ImageColor1, "imageColor1"}};
}

void EntryListModel::click(int row) {
  if (container_ == nullptr || EntryAt(row) == nullptr) return;
  rows_[static_cast<std::size_t>(row)].entry->Click();
}

QString EntryListModel::text(int row, int label) const {
  const Entry* e = EntryAt(row);
  if (e == nullptr || label < 0) return {};
  return LabelText(*e, static_cast<std::size_t>(label));
}

}  // namespace temset::qt
