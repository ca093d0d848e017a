#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

namespace {

using test_support::render_test::percent;

// The inside of the glass pitcher (assets/Scenes/Sunsgrita.scene.json).
// Shares of its pixels, so a window and the headless screen are held to the same.
constexpr float kLeft = 0.0F;
constexpr float kRight = 1.4F;
constexpr float kBottom = -3.7F;
constexpr float kTop = -1.5F;
constexpr double kMinimumDrink = 0.41;
constexpr double kMostJuiceLayer = 0.0055;

bool MixedDrink(engine::Color32 c) { return c.r > 190 && c.r > c.g + 50 && c.g < 175 && c.b < 160; }
bool LimeLayer(engine::Color32 c) { return c.g > c.r + 20 && c.g > c.b + 40; }

// The finished drink fills the pitcher in its own colour, over the juice
// layers, whose lime green no longer shows.
std::vector<std::string> CheckDrink(const engine::CpuImage& image) {
  const test_support::render_test::SceneImage scene(image);
  std::vector<std::string> failures;
  const double drink = scene.share(kLeft, kBottom, kRight, kTop, MixedDrink);
  const double lime = scene.share(kLeft, kBottom, kRight, kTop, LimeLayer);
  if (drink < kMinimumDrink) failures.push_back(fmt::format("only {} of the pitcher shows the drink", percent(drink)));
  if (lime > kMostJuiceLayer) {
    failures.push_back(fmt::format("{} of the pitcher is lime green: the layers are not mixed", percent(lime)));
  }
  return failures;
}

}  // namespace

// Checks a screenshot of the "Sunsgrita" scene taken after the spatula stirred the drink.
int main(int argc, char** argv) { return test_support::run_screenshot_check(argc, argv, "burrito_drink_check", CheckDrink); }
