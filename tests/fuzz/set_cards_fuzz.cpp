// The set-card table: read, and when it reads, counted and weighed on a setting that wears each card's
// first pieces.
#include <string>

#include "evaluation/combat_power.h"
#include "evaluation/set_card_templates.h"
#include "evaluation/set_counts.h"
#include "evaluation/slots.h"
#include "fuzz_support.h"

using namespace temset;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  std::string error;
  const auto cards = ParseSetCardTemplates(fuzz::Text(data, size), error);
  if (!cards) {
    fuzz::Check(!error.empty(), "a refused table gives no reason");
    return 0;
  }
  ItemSettingData setting("세트", CharacterClassGroup::Thief, CharacterClass::Shadower);
  std::size_t slot = 0;
  // Entry 0 of the table is passed over, and the index of a card serves as the SetName of its
  // pieces.
  for (std::size_t set = 1; set < cards->size(); ++set) {
    const SetCardTemplate& card = (*cards)[set];
    // The slot number runs on from card to card, so 25 pieces at most are worn: of cards with 8, 8
    // and 12 pieces the third puts on only 9. The names and types may differ in number, and the
    // shorter list ends the card.
    for (std::size_t piece = 0; piece < card.itemNames.size() && piece < card.itemTypes.size() && slot < 25;
         ++piece, ++slot) {
      Item item(card.itemTypes[piece], card.itemNames[piece]);
      item.setName = static_cast<SetName>(set);
      // Slots 0, 7, 14 and 21 get a lucky piece, as far as the cards reach that many slots.
      item.isLucky = slot % 7 == 0;
      setting.items[slot] = std::move(item);
    }
  }
  CompleteForSave(setting);
  for (const SetCount& count : CountSets(setting, *cards))
    fuzz::Check(count.Count() <= static_cast<int>(count.worn.size()), "a set counts more pieces than it has");
  fuzz::Check(!CombatPowerText(setting, *cards).empty(), "no combat-power text");
  return 0;
}
