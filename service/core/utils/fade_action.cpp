/*
 * Fades a canvas group's alpha to a target as a step routine on unscaled time, so a paused game
 * still fades. The first step fixes the speed, later steps move the alpha, and the last one may
 * deactivate the object before it runs the callback.
 */
#include <cmath>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/canvas_group.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::Utils {

namespace {

constexpr float kShownAbove = 0.99f;
constexpr float kHiddenBelow = 0.01f;

struct Fade {
  engine::Ref<engine::ui::CanvasGroup> group;
  float target = 0;
  float duration = 0;
  Action callback;
  bool toggle_object = false;
  std::optional<float> speed;  // set by the first step

  std::optional<engine::Yield> operator()() {
    engine::ui::CanvasGroup& fading = *group;
    if (!speed) Begin(fading);
    // The exact comparison relies on move_towards landing on the target instead of passing it.
    if (fading.alpha != target) {
      const float step = engine::Engine::current().time().unscaled_delta_time() * *speed;
      fading.alpha = engine::mathf::move_towards(fading.alpha, target, step);
      return engine::next_frame();
    }
    if (toggle_object && target < kHiddenBelow) fading.object().set_active(false);
    if (callback) callback();
    return std::nullopt;
  }

  // Runs at the first step, not when the routine is made, so the fade starts from the alpha found
  // then.
  void Begin(engine::ui::CanvasGroup& fading) {
    target = engine::mathf::clamp01(target);
    if (target > kShownAbove && toggle_object) fading.object().set_active(true);
    if (duration <= 0) {
      fading.alpha = target;
      // Any value marks the fade as begun; with the alpha already on target, the same step goes on
      // to finish.
      speed = 0.0f;
      return;
    }
    // From alpha 0.25 to 1 in 0.5 seconds the speed is 1.5 per second.
    speed = std::abs(target - fading.alpha) / duration;
  }
};

}  // namespace

engine::RoutinePtr FadeAction(engine::ui::CanvasGroup& group, float target, float duration, Action callback,
                              bool toggle_object) {
  return engine::make_step_routine(Fade{group.ref_as<engine::ui::CanvasGroup>(), target, duration,
                                        std::move(callback), toggle_object, std::nullopt});
}

}  // namespace KWO::Utils
