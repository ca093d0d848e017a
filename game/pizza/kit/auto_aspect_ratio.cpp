/*
 * Rescales two lists of transforms by one factor taken from the current screen size. The factor is
 * the ratio of the real width to the width the design would need at this height, plus a small
 * border; the XY list is then held within its size limits.
 */
#include "game/pizza/kit/auto_aspect_ratio.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/render_world.hpp"

namespace Game::Scripts::Vorlo {

namespace {

bool IsZero(const engine::Vector2& v) { return v.x == 0.0F && v.y == 0.0F; }

// Applies a limit per axis where its component is not 0.
void Limit(engine::Vector3& scale, const engine::Vector2& limit, const float& (*pick)(const float&, const float&)) {
  // An all-zero limit leaves both axes as they are.
  if (IsZero(limit)) return;
  if (limit.x != 0.0F) scale.x = pick(scale.x, limit.x);
  if (limit.y != 0.0F) scale.y = pick(scale.y, limit.y);
}

}  // namespace

// With the default fields a 1920×1080 screen gives 0.02 + 1920 ÷ (16 × 1080 ÷ 9) = 1.02, and a
// 1024×768 one gives 0.02 + 0.75 = 0.77.
float AutoAspectRatio::GetScaleMultiplier() const {
  const auto& world = object().engine().module_state<engine::RenderWorld>();
  const float width = static_cast<float>(world.screen_width());
  const float height = static_cast<float>(world.screen_height());
  return defaultBorders + width / (defaultScreenWidth * height / DefaultScreenHeight);
}

// Multiplies the scale each transform has now, so a second call compounds: 1.02 twice makes
// 1.0404.
void AutoAspectRatio::Scale() {
  if (transformsToResize.empty()) return;
  const float m = GetScaleMultiplier();
  for (const auto& transform : transformsToResize) {
    if (!transform) continue;
    engine::Vector3 scale = transform->local_scale();
    scale.x *= m;
    transform->set_local_scale(scale);
  }
  for (const auto& transform : transformsToResizeXY) {
    if (!transform) continue;
    engine::Vector3 scale = transform->local_scale();
    scale.x *= m;
    scale.y *= m;
    // The minimum is applied first, so the maximum wins where the two conflict.
    Limit(scale, minXYSize, &std::max<float>);
    Limit(scale, maxXYSize, &std::min<float>);
    transform->set_local_scale(scale);
  }
}

}  // namespace Game::Scripts::Vorlo
