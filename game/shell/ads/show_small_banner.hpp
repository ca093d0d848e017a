#pragma once

#include "engine/core/script.hpp"

namespace KWO {

// Bound by scenes to UI or animation events: shows the small banner at its
// current position until the next transition darkens the screen.
class ShowSmallBanner : public engine::Script {
 public:
  void ShowBanner();
};

}  // namespace KWO
