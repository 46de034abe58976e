/*
 * Holds the state of a screen's widgets and announces its changes. Setters ignore an equal value,
 * otherwise store it and call Notify; those with an onValueChanged hook call it after the
 * observers. An Entry passes its own and its children's changes to its Container, where Tell
 * gathers them, informs the row observers and, if entries were made or destroyed, the container's
 * own observers.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <utility>

namespace temset {

void Panel::SetActive(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Notify();
}

void Label::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Notify();
}

void Label::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  Notify();
}

void Image::SetSprite(std::string sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  Notify();
}

void Image::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  Notify();
}

void Image::SetSize(float width, float height) {
  if (width_ == width && height_ == height) return;
  width_ = width;
  height_ = height;
  Notify();
}

// With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
int Dropdown::Clamp(int value) const {
  if (options_.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Notify();
  if (onValueChanged) onValueChanged(*this);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  // Observers still hear of the change so that they can redraw; only onValueChanged is left out.
  Notify();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // The old index would point past the emptied list. onValueChanged is not called for this reset.
  value_ = 0;
  Notify();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  Notify();
}

void InputField::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Notify();
  if (onValueChanged) onValueChanged(*this);
}

void InputField::SetTextWithoutNotify(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Notify();
}

void InputField::EndEdit() {
  if (onEndEdit) onEndEdit(*this);
}

void Toggle::SetIsOn(bool isOn) {
  if (isOn_ == isOn) return;
  isOn_ = isOn;
  Notify();
  if (onValueChanged) onValueChanged(*this);
}

void ScrollBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value_ == value) return;
  value_ = value;
  Notify();
}

Entry::Entry(int labelCount, int imageCount) {
  // An entry redraws as one piece when any of its children changes.
  for (int i = 0; i < labelCount; ++i) {
    labels.push_back(std::make_unique<Label>());
    // The callback holds the entry's address, so an Entry must not move; the container keeps each
    // one behind a unique_ptr.
    labels.back()->Subscribe([this] { Changed(); });
  }
  for (int i = 0; i < imageCount; ++i) {
    images.push_back(std::make_unique<Image>());
    images.back()->Subscribe([this] { Changed(); });
  }
}

void Entry::SetActive(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Changed();
}

void Entry::Changed() {
  Notify();
  // The owner is null once an entry has been destroyed or its container is going, so late changes
  // no longer reach the container.
  if (owner_ != nullptr) owner_->EntryChanged(*this);
}

Container::~Container() {
  // What an entry's behaviour does as it goes is no news to anyone.
  for (auto& entry : entries_) entry->owner_ = nullptr;
  for (auto& entry : doomed_) entry->owner_ = nullptr;
}

Entry& Container::Instantiate(const EntryTemplate& prefab) {
  auto entry = std::make_unique<Entry>(prefab.labelCount, prefab.imageCount);
  entry->owner_ = this;
  entry->serial_ = ++lastSerial_;
  entries_.push_back(std::move(entry));
  // This refers to the heap object and not to the vector slot, so it stays valid when entries_
  // grows.
  Entry& made = *entries_.back();
  madeOrDestroyed_ = true;
  Tell();
  return made;
}

// The pointer is only compared, so null or an entry of another container does nothing.
void Container::Destroy(const Entry* entry) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it == entries_.end()) return;
  if ((*it)->changed_) std::erase(changed_, it->get());
  (*it)->owner_ = nullptr;
  // The entry leaves the list now but stays alive in doomed_, since the call may come from its own
  // callback.
  doomed_.push_back(std::move(*it));
  entries_.erase(it);
  madeOrDestroyed_ = true;
  Tell();
}

void Container::Clear() {
  if (entries_.empty()) return;
  for (auto& entry : entries_) {
    entry->owner_ = nullptr;
    doomed_.push_back(std::move(entry));
  }
  entries_.clear();
  changed_.clear();
  madeOrDestroyed_ = true;
  Tell();
}

void Container::EntryChanged(Entry& entry) {
  // The flag keeps an entry in changed_ only once, however many of its children change during a
  // batch.
  if (!entry.changed_) {
    entry.changed_ = true;
    changed_.push_back(&entry);
  }
  Tell();
}

void Container::Tell() {
  // Inside a batch the changed, made and destroyed entries just pile up, until a call arrives with
  // the depth back at 0.
  if (batchDepth_ > 0) {
    pending_ = true;
    return;
  }
  pending_ = false;
  // The flag is reset before any observer runs, so an entry made by an observer sets it afresh for
  // its own nested Tell.
  const bool structural = std::exchange(madeOrDestroyed_, false);
  rowNews_.Tell();
  for (Entry* entry : changed_) entry->changed_ = false;
  changed_.clear();
  // An entry's behaviour may be what destroyed it; it goes only now, after the news. Observers that change
  // the entries again make news of their own.
  auto doomed = std::move(doomed_);
  // The local frees these entries when the function returns, after Notify; anything destroyed
  // meanwhile goes into the emptied member.
  doomed_.clear();
  // A change inside an entry alone reaches just the row observers.
  if (structural) Notify();
}

// Gives -1 for a destroyed entry, even while doomed_ still holds it.
int Container::IndexOf(const Entry* entry) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].get() == entry) return static_cast<int>(i);
  return -1;
}

}  // namespace temset
