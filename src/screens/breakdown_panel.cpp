/*
 * Turns a computed power breakdown into the rows of a panel. Fill does the work for both Open and
 * Refresh: it asks for a fresh breakdown, writes the factor rows through FactorLines and then the
 * share rows through ShareText. Showing and hiding go through the panel stack, so the back key can
 * close the panel too.
 */
#include "screens/breakdown_panel.h"

#include <iomanip>
#include <sstream>

#include "evaluation/slots.h"
#include "model/my_extension.h"

namespace temset {
namespace {

struct FactorCaption {
  PowerFactor factor;
  std::string_view key;
  std::string_view caption;
};

// The order here is the order of the rows on screen, since FactorLines walks the table by index.
// Each entry carries its own factor, which selects the value, so a caption and its value stay
// together if entries are moved.
constexpr std::array<FactorCaption, kPowerFactorCount> kFactorCaptions{{
    {PowerFactor::Main, "main", "주스탯"},
    {PowerFactor::Secondary, "secondary", "부스탯"},
    {PowerFactor::Stat, "stat", "스탯 계수 (4 × 주스탯 + 부스탯) ÷ 100"},
    {PowerFactor::Attack, "attack", "공격력"},
    {PowerFactor::Damage, "damage", "데미지 + 보스 데미지"},
    {PowerFactor::Critical, "critical", "크리티컬 데미지"},
    {PowerFactor::Final, "final", "최종 배율 (제네시스 무기, 리부트)"},
}};
constexpr std::string_view kMagicCaption = "마력";

// Twelve significant digits: enough for every factor the formula makes (57.76, 1.815), without the
// noise of binary fractions.
std::string Decimal(double value) {
  // Without a fixed format, trailing zeros are dropped: 1.50 prints as 1.5, and 0.1 + 0.2 prints
  // as 0.3. From 1e12 on the output would switch to exponent notation.
  std::ostringstream s;
  s << std::setprecision(12) << value;
  return s.str();
}

std::string Multiplier(double value) { return "× " + Decimal(value); }

}  // namespace

std::array<FactorLine, kPowerFactorCount> FactorLines(const CombatPower::Factors& f) {
  std::array<FactorLine, kPowerFactorCount> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const FactorCaption& c = kFactorCaptions[i];
    FactorLine& line = lines[i];
    line.factor = c.factor;
    line.key = std::string(c.key);
    // Only the attack caption depends on the factors: it changes when they are marked as magic.
    line.caption = std::string(c.factor == PowerFactor::Attack && f.magic ? kMagicCaption : c.caption);
    switch (c.factor) {
      case PowerFactor::Main: line.value = Decimal(f.mainStat); break;
      case PowerFactor::Secondary: line.value = Decimal(f.secondaryStat); break;
      case PowerFactor::Stat: line.value = Decimal(f.stat); break;
      case PowerFactor::Attack: line.value = std::to_string(f.attack); break;
      case PowerFactor::Damage: line.value = Multiplier(f.damage); break;
      case PowerFactor::Critical: line.value = Multiplier(f.critical); break;
      case PowerFactor::Final: line.value = Multiplier(f.final); break;
    }
  }
  return lines;
}

std::string ShareText(const ItemShare& share) { return share.change ? SignedPower(*share.change) : share.textWithout; }

BreakdownPanel::BreakdownPanel(const ItemSettingLogic& itemSettingLogic, PanelStack& panelStack)
    : itemSettingLogic_(itemSettingLogic), panelStack_(panelStack) {}

void BreakdownPanel::Open() {
  // Filled before it is shown, so old figures never appear. A panel already on screen is only
  // refilled; pushing it again would leave a second entry on the stack.
  Fill();
  if (!panel->shown()) panelStack_.PushAndSetTrue(panel);
}

void BreakdownPanel::Close() {
  // The back stack hides whatever is on top; only a shown panel is there.
  if (panel->shown()) panelStack_.PopAndSetFalse();
}

void BreakdownPanel::Refresh() {
  if (panel->shown()) Fill();
}

void BreakdownPanel::Fill() {
  const PowerBreakdown b = BreakDown(itemSettingLogic_);
  figure.SetText(b.figure.text);
  // Without a power the whole factor group is hidden, though its rows are still written below.
  factorsPanel.SetActive(b.figure.factors.power.has_value());
  const auto lines = FactorLines(b.figure.factors);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    factors[i].name.SetText(lines[i].caption);
    factors[i].value.SetText(lines[i].value);
  }
  for (std::size_t k = 0; k < shares.size(); ++k) {
    ShareRow& row = shares[k];
    // The loop runs over the rows, not the shares: with 3 shares, rows 0 to 2 are shown and the
    // others hidden. Hidden rows keep their old text, which the next fill that needs them
    // overwrites.
    row.panel.SetActive(k < b.shares.size());
    if (k >= b.shares.size()) continue;
    const ItemShare& share = b.shares[k];
    row.name.SetText(share.name);
    row.slot.SetText(std::string(MyExtension::ToFriendlyString(TypeFromIndex(share.slot))));
    row.value.SetText(ShareText(share));
  }
  noShares.SetActive(b.shares.empty());
}

}  // namespace temset
