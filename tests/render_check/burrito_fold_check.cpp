#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

namespace {

using test_support::render_test::percent;

// The folding tortilla lies on the plate at (0, -2.5) (assets/Scenes/CookingScene.scene.json);
// its bottom flap folds up to 0.2 above the centre, the bottom mask hiding the filling below that.
// Shares of each area's pixels, so a window and the headless screen are held to the same.
constexpr float kLeft = -1.3F;
constexpr float kRight = 1.3F;
constexpr float kUnderFlapBottom = -4.2F;
constexpr float kUnderFlapTop = -2.5F;
constexpr float kAboveFlapBottom = -2.0F;
constexpr float kAboveFlapTop = -0.7F;
constexpr double kMaximumRedUnderTheFlap = 0.0008;
constexpr double kMinimumRedAboveTheFlap = 0.05;
constexpr double kMinimumTortillaUnderTheFlap = 0.38;

bool SauceRed(engine::Color32 c) { return c.r > 170 && c.g < 100 && c.b < 90; }
bool Tortilla(engine::Color32 c) { return c.r > 220 && c.g > 180 && c.b > 100 && c.b < 190; }

// After the first fold: the flap covers the tortilla's lower part and the red
// sauce under it is hidden, while the sauce above the fold still shows.
std::vector<std::string> CheckFold(const engine::CpuImage& image) {
  const test_support::render_test::SceneImage scene(image);
  std::vector<std::string> failures;
  const double hidden = scene.share(kLeft, kUnderFlapBottom, kRight, kUnderFlapTop, SauceRed);
  const double flap = scene.share(kLeft, kUnderFlapBottom, kRight, kUnderFlapTop, Tortilla);
  const double shown = scene.share(kLeft, kAboveFlapBottom, kRight, kAboveFlapTop, SauceRed);
  if (hidden > kMaximumRedUnderTheFlap) {
    failures.push_back(fmt::format("{} sauce shows under the flap", percent(hidden)));
  }
  if (flap < kMinimumTortillaUnderTheFlap) {
    failures.push_back(fmt::format("only {} flap under the fold", percent(flap)));
  }
  if (shown < kMinimumRedAboveTheFlap) failures.push_back(fmt::format("only {} sauce above the fold", percent(shown)));
  return failures;
}

}  // namespace

// Checks a screenshot of the burrito hub taken just after the first fold.
int main(int argc, char** argv) { return test_support::run_screenshot_check(argc, argv, "burrito_fold_check", CheckFold); }
