#pragma once

#include <string>
#include <string_view>

#include "model/item.h"
#include "platform/resources.h"

// Where the picture of an item is: "Image/Item/<folder>/<name>", one folder per kind.
namespace temset {

// The shown picture when an item has none of its own (an item read from an old file, say).
inline constexpr std::string_view kUnknownItemSpritePath = "Image/Item/Unknown";
// The picture of an empty equipment slot.
inline constexpr std::string_view kUiMaskSpritePath = "Image/uiMask";

// The enumerator's name, except that the secondary-weapon kinds share "SubWeapon", where the item
// browser also finds them.
std::string_view ItemPictureFolder(ItemType type);

std::string ItemSpritePath(const Item& item);

// The item's own picture, else the unknown-item picture; a sprite with no source (and a square shape,
// so that fitting it stays finite) when not even that one is shipped.
SpriteInfo ItemSprite(const Resources& resources, const Item& item);

}  // namespace temset
