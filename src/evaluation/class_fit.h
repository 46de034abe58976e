#pragma once

#include "model/enums.h"

namespace temset {

// Whether a setting of class group `setting` may wear an item made for `own`: items for no group fit all,
// and Xenon wears thief and pirate items besides its own.
inline bool ClassGroupFits(CharacterClassGroup setting, CharacterClassGroup own) {
  if (own == CharacterClassGroup::NULL_) return true;
  if (setting == CharacterClassGroup::Hybrid)
    return own == CharacterClassGroup::Thief || own == CharacterClassGroup::Pirate ||
           own == CharacterClassGroup::Hybrid;
  return own == setting;
}

}  // namespace temset
