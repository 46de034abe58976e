// What a change would do to the combat power: the catalogue items for a slot best first, and how the figure
// is made.
#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>

#include "catalogue/item_dictionary.h"
#include "cli_commands.h"
#include "evaluation/power_gain.h"
#include "evaluation/slots.h"
#include "model/enum_names.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "storage/setting_json.h"

namespace temset::cli {
namespace {

// Passed to ReadWhole as the size limit: 64 shifted left by 20 bits is 67108864 bytes.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr const char* kRankUsage = "usage: temset-cli rank FILE slot N [KIND]   (N: 0-24; KIND: the slot's own kind, or "
                                   "a secondary-weapon kind for slot 22)\n";
constexpr const char* kBreakdownUsage = "usage: temset-cli breakdown FILE\n";

// The setting of `path` open as the app opens it; null after a line on `err`.
std::unique_ptr<ItemSettingLogic> Open(const Resources& resources, const std::string& path, std::ostream& err) {
  // A file that can't be read and a text that is no setting both end as a result without data, so
  // the one check below reports either, each with its own reason.
  const auto text = files::ReadWhole(path, kMaxFileBytes);
  SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
  if (!read.data) {
    err << "temset-cli: " << path << ": not an item setting (" << read.error << ")\n";
    return nullptr;
  }
  auto logic = std::make_unique<ItemSettingLogic>(resources);
  // The data is moved out of read here, so read.data must not be used after this line.
  logic->SetItems(std::move(*read.data), path);
  return logic;
}

// Pads by display columns, because a Korean character takes several bytes and std::setw would
// count those. Text as wide as the column or wider comes back whole; that test also keeps the
// unsigned width - w from wrapping.
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t w = DisplayWidth(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

// Gives up to 12 significant digits without trailing zeros, so 0.1 + 0.2 reads 0.3; from 1e12 on
// the default format switches to an exponent. The local stream keeps this precision from sticking
// to the caller's out.
std::string Decimal(double value) {
  std::ostringstream s;
  s << std::setprecision(12) << value;
  return s.str();
}

std::optional<int> SlotNumber(const std::string& word) {
  // One or two digits and nothing else, so stoi below can neither throw nor overflow: "7" and "07"
  // both give 7, while "-1", "007" and an empty word give nullopt.
  if (word.empty() || word.size() > 2 || !std::all_of(word.begin(), word.end(), [](unsigned char c) {
        return c >= '0' && c <= '9';
      }))
    return std::nullopt;
  const int n = std::stoi(word);
  return n < static_cast<int>(kSlotCount) ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

int RankCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 3 || args.size() > 4 || args[1] != "slot") {
    err << kRankUsage;
    return 2;
  }
  const auto slot = SlotNumber(args[2]);
  if (!slot) {
    err << "temset-cli: bad slot '" << args[2] << "'\n" << kRankUsage;
    return 2;
  }
  ItemType kind = TypeFromIndex(*slot);
  if (args.size() == 4) {
    const auto named = MemberFromName(kItemTypeMembers, args[3]);
    // The kind may only change within the list that the slot's own kind uses. A negative index is
    // refused separately, because two kinds that both give -1 would otherwise compare equal and
    // pass.
    if (!named || ListIndexOfKind(*named) < 0 || ListIndexOfKind(*named) != ListIndexOfKind(kind)) {
      err << "temset-cli: slot " << *slot << " takes no '" << args[3] << "'\n" << kRankUsage;
      return 2;
    }
    kind = *named;
  }
  // Declared before logic, which is built on it, so that it is destroyed after logic.
  const FolderResources resources(ResourceFolder());
  const auto logic = Open(resources, args[0], err);
  if (!logic) return 1;
  const std::vector<RankedItem> ranked = RankSlot(*logic, *slot, kind);
  out << "현재 전투력: " << CombatPowerText(logic->GetItemSettingData(), logic->setOptionPrefabs) << '\n';
  // A first pass makes the change texts, because both column widths must be known before the
  // header is printed. The headings' widths are the starting minimum, so an empty ranking still
  // gets a proper header. changes[k] belongs to ranked[k].
  std::size_t changeWidth = DisplayWidth("변화"), nameWidth = DisplayWidth("이름");
  std::vector<std::string> changes;
  for (const RankedItem& r : ranked) {
    changes.push_back(r.change ? SignedPower(*r.change) : "-");
    changeWidth = std::max(changeWidth, DisplayWidth(changes.back()));
    nameWidth = std::max(nameWidth, DisplayWidth(r.item->name));
  }
  out << Padded("변화", changeWidth) << "  " << Padded("이름", nameWidth) << "  바꾼 뒤 전투력\n";
  for (std::size_t k = 0; k < ranked.size(); ++k)
    out << Padded(changes[k], changeWidth) << "  " << Padded(ranked[k].item->name, nameWidth) << "  "
        << ranked[k].textAfter << '\n';
  return 0;
}

int BreakdownCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << kBreakdownUsage;
    return 2;
  }
  const FolderResources resources(ResourceFolder());
  const auto logic = Open(resources, args[0], err);
  if (!logic) return 1;
  const PowerBreakdown b = BreakDown(*logic);
  out << "전투력: " << b.figure.text << '\n';
  // Without a power the factor lines are left out, while the figure's text above and the shares
  // below are still printed.
  if (b.figure.factors.power) {
    const CombatPower::Factors& f = b.figure.factors;
    out << "주스탯: " << Decimal(f.mainStat) << '\n'
        << "부스탯: " << Decimal(f.secondaryStat) << '\n'
        << "스탯 계수 (4 x 주스탯 + 부스탯) / 100: " << Decimal(f.stat) << '\n'
        << (f.magic ? "마력: " : "공격력: ") << f.attack << '\n'
        << "데미지 + 보스 데미지: x" << Decimal(f.damage) << '\n'
        << "크리티컬 데미지: x" << Decimal(f.critical) << '\n'
        << "최종 배율: x" << Decimal(f.final) << '\n';
  }
  out << "장비별 몫 (벗으면):\n";
  std::size_t nameWidth = 0;
  for (const ItemShare& s : b.shares) nameWidth = std::max(nameWidth, DisplayWidth(s.name));
  // setw(2) holds for the slot number alone and right-aligns it, so 7 stands under the 2 of 12. A
  // share without a change shows its textWithout instead of a signed difference.
  for (const ItemShare& s : b.shares)
    out << std::setw(2) << s.slot << "  " << Padded(s.name, nameWidth) << "  "
        << (s.change ? SignedPower(*s.change) : s.textWithout) << '\n';
  return 0;
}

}  // namespace temset::cli
