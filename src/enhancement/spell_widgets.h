#pragma once

#include <array>
#include <cstddef>

#include "platform/widgets.h"
#include "rules/scroll_gain.h"

namespace temset {

// The scroll panel's preview has room for the longest one (an exclusive scroll writes eight lines).
inline constexpr std::size_t kSpellInfoLines = 8;
inline constexpr std::size_t kChaosStats = kScrollStats.size();

// The controls of the scroll panel that SpellManager reads and writes; built by the screen.
struct SpellWidgets {
  // The family, the scroll of the family, the Yggdrasil amount.
  Dropdown spellDropdown1;
  Dropdown spellDropdown2;
  Dropdown spellDropdown3;
  // Whether the second and third choosers are shown.
  Panel spellDropdown2Parent{"spellDropdown2"};
  Panel spellDropdown3Parent{"spellDropdown3"};
  std::array<Label, kSpellInfoLines> spellInfoTexts;
  // The chaos scroll's change per stat, in the order of kScrollStats; a stat's container is shown only
  // while the item has that stat.
  Panel chaosSpellPanel{"chaosSpellPanel"};
  std::array<Dropdown, kChaosStats> chaosSpellDropdowns;
  std::array<Panel, kChaosStats> chaosSpellDropdownParents;
  Label upgradeCountText;
  // What applying the scroll chosen would do to the combat power.
  Label powerText;
};

}  // namespace temset
