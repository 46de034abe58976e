#pragma once

#include "platform/clipboard.h"

namespace temset::qt {

// The desktop's clipboard (the phone's, on a phone), for the text the core copies.
class QtClipboard : public Clipboard {
 public:
  void SetText(std::string text) override;
  std::string Text() const override;
};

}  // namespace temset::qt
