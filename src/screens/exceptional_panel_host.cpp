/*
 * Runs the exceptional panel over one session's item and reads the answers back from its widgets.
 * Both buttons reset the panel first, so a refusal is judged on the item as it stands now, and
 * only then hand the manager's change to the context's Press. Lines resets nothing: it reports
 * what the last reset or button left in the widgets.
 */
#include "screens/exceptional_panel_host.h"

namespace temset {

ExceptionalPanelHost::ExceptionalPanelHost(PanelContext& context)
    : context_(context), manager_(context.info, context.logic.resources(), widgets_) {}

void ExceptionalPanelHost::Show() { manager_.UIReset(); }

std::string ExceptionalPanelHost::Hidden() const {
  return widgets_.exceptionalPanel.shown() ? std::string() : ExceptionalImpossibleText();
}

Outcome ExceptionalPanelHost::Apply() {
  Show();
  if (const std::string hidden = Hidden(); !hidden.empty()) return Outcome::Refused(hidden);
  return context_.Press([this] { manager_.ApplyExceptional(); },
                        [this] { return std::vector{widgets_.explanation2.text()}; });
}

Outcome ExceptionalPanelHost::Remove() {
  Show();
  if (const std::string hidden = Hidden(); !hidden.empty()) return Outcome::Refused(hidden);
  return context_.Press([this] { manager_.ResetExceptional(); },
                        [] { return std::vector<std::string>{"the item holds no exceptional lines to remove"}; });
}

std::vector<PanelLine> ExceptionalPanelHost::Lines() const {
  std::vector<PanelLine> lines;
  if (widgets_.explanation1.shown()) lines.push_back(PanelLine::Text(ExceptionalImpossibleText()));
  if (!widgets_.exceptionalPanel.shown()) return lines;
  lines.push_back(PanelLine::Of(widgets_.exceptionalPartsText));
  const std::string& text = widgets_.explanation2.text();
  // Splits at newlines: "a\nb" gives "a" (start 0, end 1) and "b" (start 2, end 3), then stops at
  // start 4. The `<=` makes an empty text one empty line, and a trailing newline adds one too.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(PanelLine::Text(text.substr(start, end - start)));
    start = end + 1;
  }
  if (!widgets_.powerText.text().empty()) lines.push_back(PanelLine::Of(widgets_.powerText));
  return lines;
}

}  // namespace temset
