#include "game/rolls/data/table_moves.hpp"

#include <cmath>

#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "tween/tw.hpp"

namespace Rolls {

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

bool IsTutorial() { return RolesController::Instance()->isTutorial; }

engine::tw::Tween Tagged(engine::tw::Tween tween) { return tween.id(std::string_view(RolesController::Instance()->id)); }

engine::tw::Tween TaggedLinear(engine::tw::Tween tween) { return Tagged(tween).ease(engine::tw::Ease::Linear); }

engine::tw::Tween MoveTagged(const engine::Ref<engine::Transform>& target, engine::Vector3 to, float time) {
  return Tagged(engine::tw::move(target, to, time));
}

engine::tw::Tween MoveTaggedLinear(const engine::Ref<engine::Transform>& target, engine::Vector3 to, float time) {
  return TaggedLinear(engine::tw::move(target, to, time));
}

}  // namespace Rolls
