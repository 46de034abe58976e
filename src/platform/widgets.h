#pragma once

#include <cstdint>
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
  // Asked before the back key hides the panel: true keeps it shown (the handler asked the user instead).
  std::function<bool()> onBack;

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

class Container;

// One entry of a list, made from a template: its labels and images are its children in order. A change
// of a child or of the shown state tells the entry's observers and its container's.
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
  // Told apart from every other entry its container made, even one that lived at the same address:
  // later entries have larger serials. 0 for an entry of no container.
  std::uint64_t serial() const { return serial_; }

 private:
  friend class Container;
  void Changed();
  bool shown_ = true;
  Container* owner_ = nullptr;
  std::uint64_t serial_ = 0;
  bool changed_ = false;  // listed in the owner's changed entries
};

struct EntryTemplate {
  int labelCount = 0;
  int imageCount = 0;
};

// A container of entries (a list, a grid). Entries are made from a template at the end of the list and
// destroyed by their owner; the others keep their order.
//
// The container's observers are told when entries were made or destroyed. The observers of rowNews() (a
// list view) are told of that and of entries whose labels, images or shown state changed; what changed
// is theirs to read while they are told: the entries are the ones they saw last time less the destroyed
// ones, plus new ones at the end (serials above any they saw), and changedEntries() are the entries that
// changed. Both are told after each change, or once at the end of a Batch for everything done in it. A
// destroyed entry stays alive until everyone has been told, so that they can still let go of it.
class Container : public Observable {
 public:
  Container() = default;
  ~Container() override;
  Entry& Instantiate(const EntryTemplate& prefab);
  void Destroy(const Entry* entry);
  void Clear();
  std::size_t childCount() const { return entries_.size(); }
  Entry& GetChild(std::size_t index) { return *entries_.at(index); }
  const Entry& GetChild(std::size_t index) const { return *entries_.at(index); }
  // The position of an entry among the children, or -1.
  int IndexOf(const Entry* entry) const;
  Observable& rowNews() { return rowNews_; }
  // Entries changed since rowNews() was last told, each once, in no particular order.
  const std::vector<Entry*>& changedEntries() const { return changed_; }

  // Holds back the observers' news until the outermost batch of the container ends.
  class Batch {
   public:
    explicit Batch(Container& container) : container_(container) { ++container_.batchDepth_; }
    ~Batch() {
      if (--container_.batchDepth_ == 0 && container_.pending_) container_.Tell();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Container& container_;
  };

 private:
  friend class Entry;
  class News : public Observable {
   public:
    void Tell() { Notify(); }
  };
  void EntryChanged(Entry& entry);
  void Tell();

  News rowNews_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> doomed_;
  std::vector<Entry*> changed_;
  std::uint64_t lastSerial_ = 0;
  int batchDepth_ = 0;
  bool pending_ = false;
  bool madeOrDestroyed_ = false;
};

}  // namespace temset
