#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"

namespace Game::Scripts::Vorlo {

// Widens or narrows objects for screens other than 16:9 at the first frame:
// x (and for the XY list also y, within the optional limits) times
// GetScaleMultiplier().
class AutoAspectRatio : public engine::Script {
 public:
  static constexpr float DefaultScreenHeight = 9.0F;

  float defaultScreenWidth = 16.0F;
  float defaultBorders = 0.02F;
  std::vector<engine::Ref<engine::Transform>> transformsToResize;
  std::vector<engine::Ref<engine::Transform>> transformsToResizeXY;
  // Zero: no limit; a zero component leaves that axis unlimited.
  engine::Vector2 minXYSize;
  engine::Vector2 maxXYSize;

  void start() override { Scale(); }
  void Scale();
  // defaultBorders + screen width ÷ (defaultScreenWidth × screen height ÷ 9).
  float GetScaleMultiplier() const;
};

}  // namespace Game::Scripts::Vorlo
