/*
 * Splits a label into runs of one colour and writes them as Qt styled text. SplitColorTags makes a
 * single pass with a stack of open colours; ToStyledText wraps each coloured run in a font tag and
 * escapes its characters.
 */
#include "platform/rich_text.h"

#include <cctype>

#include "platform/panel_colors.h"

namespace temset {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

bool IsHexColorTag(std::string_view text, std::size_t at) {
  if (text.substr(at, kOpen.size()) != kOpen) return false;
  const std::size_t digits = at + kOpen.size();
  // The 7 covers six digits and the '>'. This length test must come first, as it keeps the
  // indexing here and below inside the text.
  if (digits + 7 > text.size() || text[digits + 6] != '>') return false;
  for (std::size_t i = digits; i < digits + 6; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

std::vector<TextSpan> SplitColorTags(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<std::string> colors;  // nested tags: the innermost colour wins
  std::string current;
  auto flush = [&] {
    // Tags with nothing between them produce no span.
    if (current.empty()) return;
    spans.push_back({std::move(current), colors.empty() ? std::string() : colors.back()});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsHexColorTag(text, i)) {
      flush();
      std::string color(1, '#');
      color.append(text.substr(i + kOpen.size(), 6));
      colors.push_back(std::move(color));
      i += kOpen.size() + 7;
    } else if (!colors.empty() && text.substr(i, kClose.size()) == kClose) {
      // The run is stored before the pop, while its colour is still on the stack:
      // "a<color=#FF0000>b</color>c" gives a plain a, a red b and a plain c.
      flush();
      colors.pop_back();
      i += kClose.size();
    } else {
      // A closing tag with no open colour and a malformed opening tag also land here and show as
      // text.
      current += text[i++];
    }
  }
  flush();
  return spans;
}

std::string ToStyledText(std::string_view text) {
  std::string out;
  for (const TextSpan& span : SplitColorTags(text)) {
    if (!span.color.empty()) out += "<font color=\"" + OnDarkPanels(span.color) + "\">";
    for (const char c : span.text) {
      switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '\n': out += "<br>"; break;
        default: out += c;
      }
    }
    if (!span.color.empty()) out += "</font>";
  }
  return out;
}

}  // namespace temset
