/*
 * Helpers for the table's items: flat distances, finger hints, angle wrapping and tweens that
 * carry the scene id. PlayHint and StopHint go through the tutorial manager's instance, IsTutorial
 * and the tagged tweens through the rice-roll controller's; neither instance is checked, so each
 * has to exist before its helpers are called.
 */
#include "game/rolls/data/table_moves.hpp"

#include <cmath>

#include "engine/core/engine.hpp"

#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "tween/tw.hpp"

namespace Rolls {

// Depth is left out: two items at the same x and y are 0 apart whatever their z.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void PlayHint(const std::vector<std::optional<Tutorial::TutorialItem>>& steps) {
  Tutorial::TutorialManager::Instance()->Play(steps, kHintDelay, true, {}, kHintSpeed);
}

void StopHint() { Tutorial::TutorialManager::Instance()->Stop(false); }

Tutorial::TutorialItem HintStep(Tutorial::FingerAnimations animation, engine::Vector3 at) {
  return {animation, at, 0, false};
}

Tutorial::TutorialItem HintPath(Tutorial::FingerAnimations animation, engine::Vector3 at,
                                std::vector<engine::Vector3> path, float time) {
  return {animation, at, std::move(path), false, time};
}

std::vector<engine::Vector3> HintCircle(engine::Vector3 centre, float radius) {
  constexpr float kJitter = 0.1F;
  constexpr int kPoints = 9;
  engine::Random& random = engine::Engine::current().random();
  std::vector<engine::Vector3> path;
  for (int i = 0; i < kPoints; ++i) {
    // Drawn anew for each point: a radius of 1 gives between 0.9 and 1.1.
    const float r = radius + random.range(-kJitter, kJitter);
    // Nine points make two rounds of four and one more: i = 8 gives 0 again, which brings the
    // finger back below the centre.
    switch (i % 4) {
      case 0: path.push_back({centre.x, centre.y - r, centre.z}); break;
      case 1: path.push_back({centre.x - r, centre.y, centre.z}); break;
      case 2: path.push_back({centre.x, centre.y + r, centre.z}); break;
      default: path.push_back({centre.x + r, centre.y, centre.z}); break;
    }
  }
  return path;
}

float WrappedDegrees(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270; 450
  // gives 90 directly.
  const float wrapped = std::fmod(degrees, 360.0F);
  return wrapped < 0 ? wrapped + 360.0F : wrapped;
}

bool IsTutorial() { return RolesController::Instance()->isTutorial; }

// The id is read from the controller at each call.
engine::tw::Tween Tagged(engine::tw::Tween tween) { return tween.id(std::string_view(RolesController::Instance()->id)); }

engine::tw::Tween TaggedLinear(engine::tw::Tween tween) { return Tagged(tween).ease(engine::tw::Ease::Linear); }

engine::tw::Tween MoveTagged(const engine::Ref<engine::Transform>& target, engine::Vector3 to, float time) {
  return Tagged(engine::tw::move(target, to, time));
}

engine::tw::Tween MoveTaggedLinear(const engine::Ref<engine::Transform>& target, engine::Vector3 to, float time) {
  return TaggedLinear(engine::tw::move(target, to, time));
}

}  // namespace Rolls
