#pragma once

#include "engine/core/script.hpp"

namespace KWO {

// The update offer's button; no update offer is shown, so its object goes
// inactive at creation.
class UpdateAppButton : public engine::Script {
 public:
  void awake() override;
};

}  // namespace KWO
