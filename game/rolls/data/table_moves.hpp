#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "game/shell/tutorials/tutorial_item.hpp"
#include "tween/tween.hpp"

// What the rice-roll table's items share: drop distances in the table's
// plane, the finger hints, and scene tweens.
namespace Rolls {

inline constexpr float kHintDelay = 2;
inline constexpr float kHintSpeed = 3;

float PlaneDistance(engine::Vector3 a, engine::Vector3 b);

// The scene's finger plays the steps after 2 s, hidden while it waits.
void PlayHint(const std::vector<std::optional<Tutorial::TutorialItem>>& steps);
void StopHint();
Tutorial::TutorialItem HintStep(Tutorial::FingerAnimations animation, engine::Vector3 at);
Tutorial::TutorialItem HintPath(Tutorial::FingerAnimations animation, engine::Vector3 at,
                                std::vector<engine::Vector3> path, float time);

// The finger's nine points round `centre`: below, left, above, right, and
// again, ending below, each `radius` away moved by a fresh jitter of up to
// 0.1 along its axis.
std::vector<engine::Vector3> HintCircle(engine::Vector3 centre, float radius);
// Degrees in [0, 360).
float WrappedDegrees(float degrees);

// Whether the rice-roll scene shows its hints.
bool IsTutorial();

// A tween carrying the scene id (the rice-roll controller's).
engine::tw::Tween Tagged(engine::tw::Tween tween);
// The same with a linear ease.
engine::tw::Tween TaggedLinear(engine::tw::Tween tween);
engine::tw::Tween MoveTagged(const engine::Ref<engine::Transform>& target, engine::Vector3 to, float time);
engine::tw::Tween MoveTaggedLinear(const engine::Ref<engine::Transform>& target, engine::Vector3 to, float time);

}  // namespace Rolls
