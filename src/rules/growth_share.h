#pragma once

#include <array>

#include "model/item.h"

// The growth share of the scroll layer. A growth item's grown STR, DEX, INT and LUK are stored twice: in
// its growth values (growthSTR … growthLUK) and inside the scroll layer (spellSTR … spellLUK), which is how
// the stat rows and combat power count them. Both the growth panel and the scroll reset keep that share
// here, so that scroll field = scroll gains + growth value holds after either.
namespace temset {

// STR, DEX, INT, LUK.
using GrowthValues = std::array<int, 4>;

// The growth value fields and the scroll-layer fields that carry them, STR, DEX, INT, LUK in turn.
struct GrowthShareField {
  int Item::*growth;
  int Item::*scroll;
};
inline constexpr std::array<GrowthShareField, 4> kGrowthShareFields{{
    {&Item::growthSTR, &Item::spellSTR},
    {&Item::growthDEX, &Item::spellDEX},
    {&Item::growthINT, &Item::spellINT},
    {&Item::growthLUK, &Item::spellLUK},
}};

GrowthValues GrowthOf(const Item& item);

// Growth applied: the old growth share leaves the scroll layer, `growth` becomes the growth values and
// joins the scroll layer in its place. The scroll gains stay as they were; sums are clamped into the
// stat bound.
void ReplaceGrowthShare(Item& item, const GrowthValues& growth);

// The scroll reset (Item::SetSpellToZero): every scroll-layer field back to 0 except that the four main stats
// keep their growth share; every upgrade slot back; the Yggdrasil scroll may be used again.
void ResetScrollLayer(Item& item);

}  // namespace temset
