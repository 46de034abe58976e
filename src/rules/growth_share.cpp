#include "rules/growth_share.h"

#include "model/stat_bound.h"

namespace temset {

GrowthValues GrowthOf(const Item& item) {
  GrowthValues values{};
  for (std::size_t k = 0; k < kGrowthShareFields.size(); ++k) values[k] = item.*kGrowthShareFields[k].growth;
  return values;
}

void ReplaceGrowthShare(Item& item, const GrowthValues& growth) {
  for (std::size_t k = 0; k < kGrowthShareFields.size(); ++k) {
    const GrowthShareField& f = kGrowthShareFields[k];
    const int gains = BoundedSum(item.*f.scroll, -(item.*f.growth));
    item.*f.growth = ClampToStatBound(growth[k]);
    item.*f.scroll = BoundedSum(gains, item.*f.growth);
  }
}

void ResetScrollLayer(Item& item) {
  // The model's own reset already gives the four main stats their growth values back.
  item.SetSpellToZero();
}

}  // namespace temset
