#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_dictionary.h"
#include "model/item.h"
#include "platform/widgets.h"

// What has been spent on an item: the enhancements a discard would throw away with it.
namespace temset {

enum class Enhancement { StarForce, Amazing, Scroll, Bonus, Potential, Soul, Exceptional, Growth };

// Each kind in which `item` differs from `original`, in the order above. Some catalogue items come with
// scroll stats or potentials of their own: only what was spent beyond them counts.
std::vector<Enhancement> EnhancementsOf(const Item& item, const Item& original);
// The same against the catalogue item of the same kind and name (a plain item when there is none).
std::vector<Enhancement> EnhancementsOf(const ItemDictionary& catalogue, const Item& item);

// The kind's name as the enhancement selector words it.
std::string_view EnhancementName(Enhancement kind);

// The question a discard of an enhanced item asks first: its panel and the line that names what it carries.
struct DiscardQuestion {
  std::shared_ptr<Panel> panel = std::make_shared<Panel>("discardQuestionPanel");
  Label text;
};

// "이 아이템에 적용된 강화: 스타포스, 잠재능력"
std::string DiscardQuestionText(const std::vector<Enhancement>& kinds);

}  // namespace temset
