#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/observable.h"

// Plain models of a screen's controls. The managers read and write them as a screen's code would;
// the Qt front end draws them and feeds user input back through the same operations.
namespace temset {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

class Panel : public Observable {
 public:
  explicit Panel(std::string name = {}, bool shown = false) : name_(std::move(name)), shown_(shown) {}
  const std::string& name() const { return name_; }
  bool shown() const { return shown_; }
  void SetActive(bool shown);

 private:
  std::string name_;
  bool shown_;
};

class Label : public Observable {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const Color& color() const { return color_; }
  void SetColor(Color color);

 private:
  std::string text_;
  Color color_;
};

class Image : public Observable {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite);
  const Color& color() const { return color_; }
  void SetColor(Color color);
  float width() const { return width_; }
  float height() const { return height_; }
  void SetSize(float width, float height);

 private:
  std::string sprite_;
  Color color_;
  float width_ = 0, height_ = 0;
};

// A chooser. Setting the value from code fires the change handler exactly as a user's choice does;
// a value equal to the current one changes nothing and fires nothing.
class Dropdown : public Observable {
 public:
  std::function<void(Dropdown&)> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  int value() const { return value_; }
  // Clamped to the options; with no options the value is 0.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // Empties the list and puts the value back to 0 without firing the handler.
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);

 private:
  int Clamp(int value) const;
  std::vector<std::string> options_;
  int value_ = 0;
};

class InputField : public Observable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  explicit InputField(ContentType contentType = ContentType::Standard) : contentType_(contentType) {}
  std::function<void(InputField&)> onValueChanged;
  std::function<void(InputField&)> onEndEdit;

  ContentType contentType() const { return contentType_; }
  const std::string& text() const { return text_; }
  // Fires onValueChanged when the text changes, as typing does.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  void EndEdit();

 private:
  ContentType contentType_;
  std::string text_;
};

class Toggle : public Observable {
 public:
  std::function<void(Toggle&)> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool isOn);

 private:
  bool isOn_ = false;
};

class ScrollBar : public Observable {
 public:
  float value() const { return value_; }  // 1 = top
  void SetValue(float value);

 private:
  float value_ = 1;
};

// What an entry of a list does; owned by the entry and destroyed with it.
class EntryBehaviour {
 public:
  virtual ~EntryBehaviour() = default;
};

// One entry of a list, made from a template: its labels and images are its children in order.
class Entry : public Observable {
 public:
  Entry(int labelCount, int imageCount);
  std::vector<std::unique_ptr<Label>> labels;
  std::vector<std::unique_ptr<Image>> images;
  std::function<void()> onClick;
  std::unique_ptr<EntryBehaviour> behaviour;
  bool shown() const { return shown_; }
  void SetActive(bool shown);
  void Click() {
    if (onClick) onClick();
  }

 private:
  bool shown_ = true;
};

struct EntryTemplate {
  int labelCount = 0;
  int imageCount = 0;
};

// A container of entries (a list, a grid). Entries are made from a template and destroyed by their owner.
class Container : public Observable {
 public:
  Entry& Instantiate(const EntryTemplate& prefab);
  void Destroy(const Entry* entry);
  void Clear();
  std::size_t childCount() const { return entries_.size(); }
  Entry& GetChild(std::size_t index) { return *entries_.at(index); }
  const Entry& GetChild(std::size_t index) const { return *entries_.at(index); }
  // The position of an entry among the children, or -1.
  int IndexOf(const Entry* entry) const;

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace temset
