/*
 * Turns tab-separated card text into one SetCardTemplate per set. Reader walks the rows once, and
 * their order carries meaning: a 'set' row opens a card, 'piece' and 'tier' rows add to the open
 * card, and 'text' and 'line' rows add to its last tier. Whether a tier or card is complete is
 * known only when the next one starts or the text ends. The first fault is thrown as Malformed,
 * becomes an error string in ParseSetCardTemplates, and makes LoadSetCardTemplates fall back to
 * empty cards.
 */
#include "evaluation/set_card_templates.h"

#include <charconv>
#include <stdexcept>

#include "model/enum_names.h"
#include "platform/log.h"

namespace temset {
namespace {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Empty fields are kept: "a\t\tb" gives three and "a\t" gives two. An empty row still gives one
// empty field, so f[0] can be read without a check. The views point into the caller's text.
std::vector<std::string_view> SplitTabs(std::string_view row) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto tab = row.find('\t');
    fields.push_back(row.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    row.remove_prefix(tab + 1);
  }
}

// Good for one Read only: the open card, line counters and results live in members, and the
// results are moved out at the end.
class Reader {
 public:
  SetOptionPrefabs Read(std::string_view text) {
    while (!text.empty()) {
      const auto eol = text.find('\n');
      std::string_view row = text.substr(0, eol);
      text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
      // Counted before blank and '#' rows are skipped, so reported numbers match the file.
      ++line_;
      if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
      if (row.empty() || row.front() == '#') continue;
      Row(SplitTabs(row));
    }
    // No 'set' row follows the last set, so its closing checks run here.
    FinishSet();
    for (int n = 1; n <= kSetNameLast; ++n)
      if (prefabs_[static_cast<std::size_t>(n)].empty())
        throw Malformed("no card for set " + std::string(*MemberName(kSetNameMembers, static_cast<SetName>(n))));
    return std::move(prefabs_);
  }

 private:
  [[noreturn]] static void FailAt(int line, const std::string& what) {
    throw Malformed("set cards line " + std::to_string(line) + ": " + what);
  }
  [[noreturn]] void Fail(const std::string& what) const { FailAt(line_, what); }

  // `count` includes the row kind itself: a 'tier' row must have 2 fields, and the message then
  // asks for 1 after it.
  void Expect(const std::vector<std::string_view>& f, std::size_t count) const {
    if (f.size() != count)
      Fail("'" + std::string(f[0]) + "' needs " + std::to_string(count - 1) + " field(s) after it, has " +
           std::to_string(f.size() - 1));
  }

  SetCardTemplate& Card() const {
    if (card_ == nullptr) Fail("'" + std::string(kind_) + "' before the first set");
    return *card_;
  }

  void Row(const std::vector<std::string_view>& f) {
    kind_ = f[0];
    if (kind_ == "set") {
      Expect(f, 3);
      StartSet(f[1], f[2]);
    } else if (kind_ == "piece") {
      if (f.size() != 3 && f.size() != 4) Fail("'piece' takes a kind, a name and optionally 'any'");
      SetCardTemplate& card = Card();
      const auto type = MemberFromName(kItemTypeMembers, f[1]);
      if (!type || *type == ItemType::NULL_) Fail("unknown item kind: " + std::string(f[1]));
      if (f[2].empty()) Fail("piece without a name");
      // A second entry of the same name could never be marked: the first one always takes the item.
      for (const auto& name : card.itemNames)
        if (name == f[2]) Fail("second piece named " + std::string(f[2]));
      if (f.size() == 4 && f[3] != "any") Fail("the fourth field of a piece is 'any' or nothing: " + std::string(f[3]));
      card.itemNames.emplace_back(f[2]);
      card.itemTypes.push_back(*type);
      // The fourth field can only be 'any' by now, so its presence alone is the flag.
      card.choose1Array.push_back(f.size() == 4);
    } else if (kind_ == "tier") {
      Expect(f, 2);
      SetCardTemplate& card = Card();
      // Must come before the new tier is appended, because FinishTier looks at the last one.
      FinishTier();
      int count = 0;
      const auto [end, ec] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), count);
      // Comparing `end` with the field's end refuses trailing characters such as "3x"; a number
      // too large for int is refused through `ec`.
      if (ec != std::errc() || end != f[1].data() + f[1].size() || count < 1)
        Fail("piece count is not a positive number: " + std::string(f[1]));
      if (!card.setCounts.empty() && count <= card.setCounts.back())
        Fail("piece counts must rise: " + std::to_string(count) + " after " + std::to_string(card.setCounts.back()));
      // The three lists grow together, so back() of each refers to the same tier.
      card.setCounts.push_back(count);
      card.optionTexts.emplace_back();
      card.potentials_2Array.emplace_back();
      hasText_ = false;
      tierLine_ = line_;
    } else if (kind_ == "text") {
      Expect(f, 2);
      std::string& description = Tier().optionTexts.back();
      // The flag, not description.empty(), decides on the newline, so an empty first 'text' row
      // still counts as a line of its own.
      if (hasText_) description += '\n';
      description += f[1];
      hasText_ = true;
    } else if (kind_ == "line") {
      Expect(f, 2);
      const Potential p(f[1]);
      if (p.potentialOption == PotentialOption::None || p.potentialOption == PotentialOption::ETC)
        Fail("not an option line: " + std::string(f[1]));
      Tier().potentials_2Array.back().potentials.push_back(p);
    } else {
      Fail("unknown row kind: " + std::string(kind_));
    }
  }

  // Guarantees at least one tier, so callers may use back() on the tier lists.
  SetCardTemplate& Tier() const {
    SetCardTemplate& card = Card();
    if (card.setCounts.empty()) Fail("'" + std::string(kind_) + "' before the first tier of the set");
    return card;
  }

  void StartSet(std::string_view member, std::string_view title) {
    // Closes the previous card first, while card_, setLine_ and tierLine_ still describe it.
    FinishSet();
    const auto set = MemberFromName(kSetNameMembers, member);
    if (!set || *set == SetName::NULL_) Fail("unknown set: " + std::string(member));
    SetCardTemplate& card = prefabs_[static_cast<std::size_t>(*set)];
    // empty() looks at the pieces only. That is enough to find a repeat, since FinishSet lets no
    // card pass without a piece.
    if (!card.empty()) Fail("second card for set " + std::string(member));
    if (title.empty()) Fail("set without a title");
    card.setName = title;
    card_ = &card;
    setLine_ = line_;
  }

  // Faults of a tier as a whole are reported at its 'tier' line.
  void FinishTier() const {
    if (card_ == nullptr || card_->setCounts.empty()) return;
    if (!hasText_) FailAt(tierLine_, "tier without text");
    if (card_->potentials_2Array.back().potentials.empty()) FailAt(tierLine_, "tier without option lines");
  }

  // Faults of a card as a whole are reported at its 'set' line.
  void FinishSet() {
    // Nothing is open before the first 'set' row, or in a text without sets; the latter then fails
    // in Read for its missing cards.
    if (card_ == nullptr) return;
    FinishTier();
    if (card_->itemNames.empty()) FailAt(setLine_, "set without pieces");
    if (card_->setCounts.empty()) FailAt(setLine_, "set without tiers");
    // Counts rise, so the last is the largest: tiers of 2 and 4 with only 3 pieces fail here.
    if (card_->setCounts.back() > static_cast<int>(card_->itemNames.size()))
      FailAt(setLine_, "a tier needs " + std::to_string(card_->setCounts.back()) + " pieces but the set has " +
                           std::to_string(card_->itemNames.size()));
    card_ = nullptr;
  }

  SetOptionPrefabs prefabs_{};
  SetCardTemplate* card_ = nullptr;
  std::string_view kind_;
  bool hasText_ = false;
  int line_ = 0;
  int setLine_ = 0;
  int tierLine_ = 0;
};

}  // namespace

std::optional<SetOptionPrefabs> ParseSetCardTemplates(std::string_view text, std::string& error) {
  try {
    return Reader().Read(text);
  } catch (const Malformed& e) {
    error = e.what();
    return std::nullopt;
  }
}

// In the fallback each card is empty, so CountSets finds no card for any set and counts nothing.
SetOptionPrefabs LoadSetCardTemplates(const Resources& resources) {
  const auto text = resources.ReadText(kSetCardsPath);
  if (!text) {
    log::Error("세트 효과 파일 없음 : " + std::string(kSetCardsPath));
    return {};
  }
  std::string error;
  if (auto prefabs = ParseSetCardTemplates(*text, error)) return std::move(*prefabs);
  log::Error("세트 효과 파일 오류 : " + error);
  return {};
}

}  // namespace temset
