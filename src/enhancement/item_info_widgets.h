#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "enhancement/item_info_rows.h"
#include "platform/widgets.h"

namespace temset {

inline constexpr std::size_t kRingChoiceEntries = 4;
inline constexpr std::size_t kPendantChoiceEntries = 2;
// Entry k of a choice panel stands for slot base − k: rings 1..4 → 3..0, pendants 1, 2 → 6, 5.
inline constexpr int kRingSlotBase = 4;
inline constexpr int kPendantSlotBase = 7;
inline constexpr std::size_t kEnforcePanels = 7;

// The controls of the item detail panel that ItemInfo reads and writes; built by the screen. Fixed-size
// arrays, so the front end may keep pointers to any element.
struct ItemInfoWidgets {
  Image itemImage;

  // Pushed on the back stack above the detail panel.
  std::shared_ptr<Panel> ringSelectPanel = std::make_shared<Panel>("ringSelectPanel");
  std::shared_ptr<Panel> pendantSelectPanel = std::make_shared<Panel>("pendantSelectPanel");
  // Element k − 1 is the picture of choice entry k.
  std::array<Image, kRingChoiceEntries> ringEntryImages;
  std::array<Image, kPendantChoiceEntries> pendantEntryImages;

  Panel starTextParent{"starTextParent"};
  Label starText;
  // 0: the star-force star mark, 1: the amazing star mark; their pictures beside them.
  std::array<Panel, 2> starImages;
  std::array<Image, 2> starPictures;

  // One container, caption and value per row of kInfoRows, at the row's index.
  std::array<Panel, kInfoRowCount> textParents;
  std::array<Label, kInfoRowCount> textNames;
  std::array<Label, kInfoRowCount> texts;
  Label itemNameText;

  Panel growthMark{"growthMark"};

  Panel equipBtn{"equipBtn"};
  Panel endressBtn{"endressBtn"};
  Panel addBtn{"addBtn"};
  Panel discardBtn{"discardBtn"};

  // The enhancement selector and the seven panels below it.
  Panel enforcesPanel{"enforcesPanel"};
  Panel additionalPanel{"additionalPanel"};
  Panel spellPanel{"spellPanel"};
  Panel starforcePanel{"starforcePanel"};
  Panel cubePanel{"cubePanel"};
  Panel exceptionalPanel{"exceptionalPanel"};
  Panel soulPanel{"soulPanel"};
  Panel growthPanel{"growthPanel"};
  Dropdown enforcesDropdown;

  // The panel scrolls only up and down.
  ScrollBar infoVerticalScrollbar;

  Panel& parent(InfoRow row) { return textParents[Index(row)]; }
  Label& name(InfoRow row) { return textNames[Index(row)]; }
  Label& text(InfoRow row) { return texts[Index(row)]; }
  const Panel& parent(InfoRow row) const { return textParents[Index(row)]; }
  const Label& name(InfoRow row) const { return textNames[Index(row)]; }
  const Label& text(InfoRow row) const { return texts[Index(row)]; }

  // The seven enhancement panels, option 1 first.
  std::array<Panel*, kEnforcePanels> EnforcePanels() {
    return {&additionalPanel, &spellPanel, &starforcePanel, &cubePanel, &exceptionalPanel, &soulPanel, &growthPanel};
  }
};

}  // namespace temset
