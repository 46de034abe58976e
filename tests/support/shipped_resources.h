#pragma once

#include "platform/resources.h"

namespace temset::testing {

// The resources/ folder of the source tree, as the app ships it.
inline const Resources& ShippedResources() {
  static const FolderResources resources(TEMSET_SOURCE_DIR "/resources");
  return resources;
}

}  // namespace temset::testing
