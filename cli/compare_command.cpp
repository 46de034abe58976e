// Two setting files side by side: the rows the app's comparison draws, as plain text.
#include <algorithm>
#include <optional>

#include "cli_commands.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/setting_compare.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/rich_text.h"
#include "storage/is_file_manager.h"
#include "storage/setting_json.h"
#include "storage/setting_limits.h"

namespace temset::cli {
namespace {

constexpr const char* kCompareUsage = "usage: temset-cli compare FILE1 FILE2\n";

// The setting of the file named as the app lists it; empty after a line on `err`.
std::optional<ItemSettingData> ReadNamed(const std::string& path, std::ostream& err) {
  const auto text = files::ReadWhole(path, kMaxSettingFileBytes);
  // A file that cannot be read is turned into a failed result, so that it shares the message below
  // with text that is no setting; only the reason in brackets differs.
  SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
  if (!read.data) {
    err << "temset-cli: " << path << ": not an item setting (" << read.error << ")\n";
    return std::nullopt;
  }
  // Replaces any name that came with the JSON.
  read.data->settingName = ISFileManager::SettingNameOf(path);
  // The move is spelled out because `data` is a member of `read`, and a return moves by itself
  // only from a whole local variable.
  return std::move(read.data);
}

// A cell without its colour tags, its parts on one line.
std::string Plain(const std::string& text) {
  std::string plain;
  for (const TextSpan& span : SplitColorTags(text))
    for (char c : span.text) plain += c == '\n' ? std::string(" / ") : std::string(1, c);
  return plain;
}

std::string Padded(const std::string& text, std::size_t width) {
  // Counted in terminal columns: "세트" takes 4, so a width of 6 adds two spaces.
  const std::size_t w = DisplayWidth(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

}  // namespace

int CompareCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << kCompareUsage;
    return 2;
  }
  // Both files are read before either result is tested, so two bad files are both reported in one
  // run. That gives status 1, a wrong number of arguments 2.
  const auto left = ReadNamed(args[0], err);
  const auto right = ReadNamed(args[1], err);
  if (!left || !right) return 1;
  const FolderResources resources(ResourceFolder());
  const SettingComparison c = CompareSettings(*left, *right, LoadSetCardTemplates(resources));

  out << "전투력 차이 (" << c.rightName << " − " << c.leftName << "): " << Plain(c.difference) << '\n';
  // Goes in step with the rows: heads[k] tells whether c.rows[k] is a heading.
  const auto& heads = CompareRowHeads();
  // Starts from the left setting's name, which heads that column. The right column is the last one
  // and needs no width.
  std::size_t captionWidth = 0, leftWidth = DisplayWidth(c.leftName);
  std::vector<std::string> lefts, rights;
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    // Filled for headings too, so that index k means the same row in the second loop.
    lefts.push_back(Plain(c.rows[k].left));
    rights.push_back(Plain(c.rows[k].right));
    // A heading stands on a line of its own and must not widen the columns.
    if (heads[k].kind == "heading") continue;
    captionWidth = std::max(captionWidth, DisplayWidth(c.rows[k].caption));
    leftWidth = std::max(leftWidth, DisplayWidth(lefts.back()));
  }
  // A row that differs is marked with "*".
  out << "  " << Padded("", captionWidth) << "  " << Padded(c.leftName, leftWidth) << "  " << c.rightName << '\n';
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    if (heads[k].kind == "heading") {
      out << "[" << c.rows[k].caption << "]\n";
      continue;
    }
    out << (c.rows[k].differs ? "* " : "  ") << Padded(c.rows[k].caption, captionWidth) << "  "
        << Padded(lefts[k], leftWidth) << "  " << rights[k] << '\n';
  }
  return 0;
}

}  // namespace temset::cli
