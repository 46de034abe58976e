#pragma once

#include <string>
#include <utility>

namespace temset {

// The system clipboard, as far as the screens use it: text in and out. The app hands in the desktop's; a run
// without one keeps the text in memory.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string text) = 0;
  virtual std::string Text() const = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  void SetText(std::string text) override { text_ = std::move(text); }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace temset
