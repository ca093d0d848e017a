#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

namespace {

// The folding tortilla lies on the plate at (0, -2.5) (assets/Scenes/CookingScene.scene.json);
// its bottom flap folds up to 0.2 above the centre, the bottom mask hiding the filling below that.
constexpr float kLeft = -1.3F;
constexpr float kRight = 1.3F;
constexpr float kUnderFlapBottom = -4.2F;
constexpr float kUnderFlapTop = -2.5F;
constexpr float kAboveFlapBottom = -2.0F;
constexpr float kAboveFlapTop = -0.7F;
constexpr int kMaximumRedUnderTheFlap = 40;
constexpr int kMinimumRedAboveTheFlap = 2000;
constexpr int kMinimumTortillaUnderTheFlap = 20000;

bool SauceRed(engine::Color32 c) { return c.r > 170 && c.g < 100 && c.b < 90; }
bool Tortilla(engine::Color32 c) { return c.r > 220 && c.g > 180 && c.b > 100 && c.b < 190; }

// After the first fold: the flap covers the tortilla's lower part and the red
// sauce under it is hidden, while the sauce above the fold still shows.
std::vector<std::string> CheckFold(const engine::CpuImage& image) {
  const test_support::render_test::SceneImage scene(image);
  std::vector<std::string> failures;
  const int hidden = scene.count(kLeft, kUnderFlapBottom, kRight, kUnderFlapTop, SauceRed);
  const int flap = scene.count(kLeft, kUnderFlapBottom, kRight, kUnderFlapTop, Tortilla);
  const int shown = scene.count(kLeft, kAboveFlapBottom, kRight, kAboveFlapTop, SauceRed);
  if (hidden > kMaximumRedUnderTheFlap) failures.push_back(fmt::format("{} sauce pixels show under the flap", hidden));
  if (flap < kMinimumTortillaUnderTheFlap) failures.push_back(fmt::format("only {} flap pixels", flap));
  if (shown < kMinimumRedAboveTheFlap) failures.push_back(fmt::format("only {} sauce pixels above the fold", shown));
  return failures;
}

}  // namespace

// Checks a screenshot of the burrito hub taken just after the first fold.
int main(int argc, char** argv) { return test_support::run_screenshot_check(argc, argv, "burrito_fold_check", CheckFold); }
