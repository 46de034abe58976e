#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets.h"

namespace temset {

inline constexpr std::size_t kItemInfoRowParents = 26;
inline constexpr std::size_t kItemInfoRowNames = 25;
inline constexpr std::size_t kItemInfoRowTexts = 31;
inline constexpr std::size_t kRingChoiceEntries = 4;
inline constexpr std::size_t kPendantChoiceEntries = 2;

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
  // 0: the star-force star mark, 1: the amazing star mark.
  std::array<Panel, 2> starImages;

  // Rows 3 to 20 use the three elements of their own index; the other rows are laid out by ItemInfo.
  std::array<Panel, kItemInfoRowParents> textParents;
  std::array<Label, kItemInfoRowNames> textNames;
  std::array<Label, kItemInfoRowTexts> texts;
  Label itemNameText;

  std::array<Panel, 2> growthParents;
  std::array<Panel, 2> exceptional_objs;
  Label exceptionalText;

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
  // The one label of each of the panels 2 to 7 (element k − 2 for option k).
  std::array<Label, 6> notYetTexts;
  Dropdown enforcesDropdown;

  ScrollBar infoScrollbar;
  ScrollBar infoVerticalScrollbar;

  // Layout rebuilds the front end runs, in order, once the panel's texts have changed.
  std::vector<std::function<void()>> csfs;
};

}  // namespace temset
