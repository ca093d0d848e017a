#pragma once

#include <string>

#include "engine/core/script.hpp"

namespace KWO {

// Marks content that older scenes still carry: at its first frame it
// reports its object, with `comment`, and deactivates it.
class ObsoletedPrefabComponent : public engine::Script {
 public:
  std::string comment;

  void start() override;
};

}  // namespace KWO
