#include "platform/widgets.h"

#include <algorithm>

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
  Notify();
}

void Dropdown::ClearOptions() {
  options_.clear();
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
    labels.back()->Subscribe([this] { Notify(); });
  }
  for (int i = 0; i < imageCount; ++i) {
    images.push_back(std::make_unique<Image>());
    images.back()->Subscribe([this] { Notify(); });
  }
}

void Entry::SetActive(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Notify();
}

Entry& Container::Instantiate(const EntryTemplate& prefab) {
  entries_.push_back(std::make_unique<Entry>(prefab.labelCount, prefab.imageCount));
  Entry& entry = *entries_.back();
  Notify();
  return entry;
}

void Container::Destroy(const Entry* entry) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it == entries_.end()) return;
  // Keep the entry alive until observers have been told, then let it go.
  auto doomed = std::move(*it);
  entries_.erase(it);
  Notify();
}

void Container::Clear() {
  if (entries_.empty()) return;
  auto doomed = std::move(entries_);
  entries_.clear();
  Notify();
}

int Container::IndexOf(const Entry* entry) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].get() == entry) return static_cast<int>(i);
  return -1;
}

}  // namespace temset
