/*
 * Runs a table of fades on a canvas group in fixed steps of 0.25 s and records the alpha after
 * each one. Every case is checked for its alphas, the step of its callback and the final active
 * state of the object.
 */
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/utils/utils.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

struct FadeCase {
  const char* name;
  float from;
  float target;
  float duration;
  bool toggle_object;
  bool active_before;
  // After the start (its first step already moves by this frame's 0.25 s),
  // then after each further frame of 0.25 s.
  std::vector<float> alphas;
  int callback_at;  // index into alphas of the step that calls back
  bool active_after;
};

// Alpha moves evenly towards the target, which is clamped to 0 to 1. In the second row 1.5 becomes
// 1, so each step adds 0.5 * 0.25 = 0.125. The callback comes one step after the end value, except
// where nothing is left to fade and it comes at the start.
const FadeCase kFadeCases[] = {
    {"out and hide", 1.0f, 0.0f, 1.0f, true, true, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}, 4, false},
    {"in, clamped, shown at once", 0.5f, 1.5f, 1.0f, true, false, {0.625f, 0.75f, 0.875f, 1.0f, 1.0f}, 4, true},
    {"out without toggling", 1.0f, 0.0f, 0.5f, false, true, {0.5f, 0.0f, 0.0f}, 2, true},
    {"no duration, negative target", 0.8f, -2.0f, 0.0f, true, true, {0.0f}, 0, false},
    {"already there", 0.3f, 0.3f, 1.0f, false, true, {0.3f}, 0, true},
};

TEST_F(ServiceTest, FadeActionMovesTheAlphaOnUnscaledTime) {
  Boot();
  engine_.time().set_time_scale(0);  // the fade follows unscaled time
  // Gives the current frame its 0.25 s, which the first step of the first fade uses.
  engine_.step(0.25);
  for (const FadeCase& fade : kFadeCases) {
    SCOPED_TRACE(fade.name);
    engine::SceneObject& panel = engine_.create_object("Panel");
    auto& group = panel.add_component<engine::ui::CanvasGroup>();
    group.alpha = fade.from;
    panel.set_active(fade.active_before);
    std::vector<float> alphas;
    int callback_at = -1;
    // The callback notes the size before the new alpha is added, which is that alpha's index.
    CoroutineHandler::Start(Utils::FadeAction(group, fade.target, fade.duration,
                                              [&] { callback_at = static_cast<int>(alphas.size()); }, fade.toggle_object));
    alphas.push_back(group.alpha);
    // The limit ends the loop if a callback does not come.
    while (callback_at < 0 && alphas.size() < 10) {
      engine_.step(0.25);
      alphas.push_back(group.alpha);
    }
    EXPECT_EQ(alphas, fade.alphas);
    EXPECT_EQ(callback_at, fade.callback_at);
    EXPECT_EQ(panel.active_self(), fade.active_after);
  }
}

}  // namespace
}  // namespace KWO::testing
