/*
 * Puts the star widgets into the view a button belongs to, presses it, and reads the result back
 * as lines. Each action opens its view anew, so it does not depend on the view left by the action
 * before. The static methods build a throwaway panel over a lone item to learn which options are
 * offered, without touching a session.
 */
#include "screens/star_panel_host.h"

namespace temset {
namespace {

// One item outside any setting, for reading what the panel offers; it takes no change.
struct LoneItemInfo : ItemInfoBase {
  explicit LoneItemInfo(Item item) : item(std::move(item)) {}
  Item item;
  Item* GetCurItem() override { return &item; }
  void RedrawSameItem() override {}
  bool ApplyToCurItem(const std::function<void(Item&)>&, std::string_view) override { return false; }
  std::optional<PowerWhatIf> WhatIfCurItem(const std::function<void(Item&)>&) override { return std::nullopt; }
};

}  // namespace

StarPanelHost::StarPanelHost(PanelContext& context) : context_(context) {}

void StarPanelHost::ShowStarForce() {
  widgets_.dropdown.SetValue(0);
  // Called directly, so the handler runs even when the selector was already at 0.
  manager_.OnDropdownChanged(widgets_.dropdown);
}

Outcome StarPanelHost::ShowAmazing(const AmazingBonuses& bonuses) {
  // Going through view 0 makes the switch to 1 a real change of value, even when the amazing view
  // was already open.
  ShowStarForce();
  widgets_.dropdown.SetValue(1);
  // The index picks both the dropdown and its reported name, so the two arrays must keep the same
  // order. A flag becomes option 1, while the stat passes its own index: stat 2 calls choose(1,
  // 2). A bonus not asked for is left as the view change set it.
  const auto choose = [this](std::size_t k, int option) {
    return Choose(widgets_.amazingDropdowns[k], kBonusNames[k], option);
  };
  if (bonuses.attack)
    if (Outcome o = choose(0, 1); o.refused) return o;
  if (bonuses.stat)
    if (Outcome o = choose(1, *bonuses.stat); o.refused) return o;
  if (bonuses.maxHP)
    if (Outcome o = choose(2, 1); o.refused) return o;
  return {};
}

Outcome StarPanelHost::StarForceUp() {
  ShowStarForce();
  return context_.Press([this] { manager_.StarForceUp(); }, [this] { return Notice(); });
}

Outcome StarPanelHost::StarForceDown() {
  ShowStarForce();
  return context_.Press([this] { manager_.StarForceDown(); }, [this] { return Notice(); });
}

Outcome StarPanelHost::AmazingUp(const AmazingBonuses& bonuses) {
  if (Outcome o = ShowAmazing(bonuses); o.refused) return o;
  return context_.Press([this] { manager_.AmazingUp(); }, [this] { return Notice(); });
}

Outcome StarPanelHost::AmazingToZero() {
  // The outcome can be dropped: with no bonuses asked for, no choice is made that could be
  // refused.
  ShowAmazing({});
  return context_.Press([this] { manager_.AmazingToZero(); }, [this] { return Notice(); });
}

std::vector<PanelLine> StarPanelHost::Lines() const {
  const bool amazing = widgets_.amazingPanel.shown();
  std::vector<PanelLine> lines{PanelLine::Of(std::string(kViewName), widgets_.dropdown),
                               PanelLine::Of(amazing ? widgets_.amazingText : widgets_.starText)};
  for (const Label& text : widgets_.texts)
    if (!text.text().empty()) lines.push_back(PanelLine::Of(text));
  if (!widgets_.powerText.text().empty()) lines.push_back(PanelLine::Of(widgets_.powerText));
  if (amazing)
    for (std::size_t k = 0; k < widgets_.amazingDropdowns.size(); ++k)
      if (!widgets_.amazingDropdowns[k].options().empty())
        lines.push_back(PanelLine::Of(std::string(kBonusNames[k]), widgets_.amazingDropdowns[k]));
  return lines;
}

std::vector<std::string> StarPanelHost::Notice() const {
  const Label& step = widgets_.amazingPanel.shown() ? widgets_.amazingText : widgets_.starText;
  // A step label that names no next star ("8성(최대치)", "놀장 불가능") has the reason on the first line.
  if (step.text().find("->") == std::string::npos && !widgets_.texts[0].text().empty())
    return {widgets_.texts[0].text()};
  return {step.text()};
}

std::vector<std::string> StarPanelHost::ViewOptions() {
  LoneItemInfo info{Item()};
  StarForceWidgets widgets;
  // Nothing is selected between construction and the read, so these are the options of a newly
  // built panel.
  const StarForceManager manager(info, widgets);
  return widgets.dropdown.options();
}

std::array<std::vector<std::string>, 3> StarPanelHost::FirstStepBonusOptions() {
  // A weapon takes the attack bonus, a ring the stat bonus, a helmet the max HP bonus.
  const std::array<ItemType, 3> takers{ItemType::Weapon, ItemType::Ring, ItemType::Helmet};
  std::array<std::vector<std::string>, 3> options;
  // The index pairs an item type with its dropdown: pass 1 builds a ring and reads the stat
  // dropdown. Info, widgets and manager are new in each pass, so no options carry over from the
  // item before.
  for (std::size_t k = 0; k < takers.size(); ++k) {
    LoneItemInfo info{Item(takers[k], {}, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)};
    StarForceWidgets widgets;
    StarForceManager manager(info, widgets);
    // The manager must exist by now, since the change to the amazing view is its to handle.
    widgets.dropdown.SetValue(1);
    options[k] = widgets.amazingDropdowns[k].options();
  }
  return options;
}

}  // namespace temset
