#pragma once

#include "engine/core/script.hpp"

namespace RateMePlugin {

// A button's action that opens the rate-me canvas over the current scene
// when the dialog's rules allow it.
class showRate : public engine::Script {
 public:
  bool Show();
};

}  // namespace RateMePlugin
