/*
 * Builds an item's picture path from its kind and name and looks it up, falling back step by step.
 */
#include "catalogue/item_pictures.h"

#include "model/enum_names.h"

namespace temset {

std::string_view ItemPictureFolder(ItemType type) {
  switch (type) {
    case ItemType::Blade:
    case ItemType::Lapis:
    case ItemType::Shield:
    case ItemType::SubWeapon2:
      // ListIndexOfKind groups the same four kinds; a change to one belongs in both. A Shield
      // named X yields "Image/Item/SubWeapon/X".
      return ItemTypeName(ItemType::SubWeapon);
    default:
      return ItemTypeName(type);
  }
}

std::string ItemSpritePath(const Item& item) {
  std::string path = "Image/Item/";
  path += ItemPictureFolder(item.type);
  path += '/';
  path += item.name;
  return path;
}

SpriteInfo ItemSprite(const Resources& resources, const Item& item) {
  if (auto own = resources.FindSprite(ItemSpritePath(item))) return *own;
  if (auto unknown = resources.FindSprite(kUnknownItemSpritePath)) return *unknown;
  return SpriteInfo{{}, 1, 1};
}

}  // namespace temset
