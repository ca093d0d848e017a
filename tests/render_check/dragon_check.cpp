#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

namespace {

using test_support::render_test::percent;

// The dragon lies across the long plate below the centre (assets/Scenes/Dragon.scene.json).
// Shares of the plate's pixels, so a window and the headless screen are held to the same.
constexpr float kLeft = -4.8F;
constexpr float kRight = 4.8F;
constexpr float kBottom = -2.2F;
constexpr float kTop = -0.2F;
constexpr double kMinimumGreen = 0.009;
constexpr double kMaximumWhite = 0.0002;

bool DragonGreen(engine::Color32 c) { return c.g > 130 && c.g > c.r + 60 && c.g > c.b + 60; }
bool OutlineWhite(engine::Color32 c) { return c.r >= 253 && c.g >= 253 && c.b >= 253; }

// The living dragon: its green body where the still picture lay, and the
// still picture's white outlines gone.
std::vector<std::string> CheckDragon(const engine::CpuImage& image) {
  const test_support::render_test::SceneImage scene(image);
  std::vector<std::string> failures;
  const double green = scene.share(kLeft, kBottom, kRight, kTop, DragonGreen);
  const double white = scene.share(kLeft, kBottom, kRight, kTop, OutlineWhite);
  if (green < kMinimumGreen) failures.push_back(fmt::format("only {} of the plate is green dragon", percent(green)));
  if (white > kMaximumWhite) {
    failures.push_back(fmt::format("{} of the plate is white outline: the still picture shows", percent(white)));
  }
  return failures;
}

}  // namespace

// Checks a screenshot of the "Dragon" scene taken after the dragon came alive.
int main(int argc, char** argv) { return test_support::run_screenshot_check(argc, argv, "dragon_check", CheckDragon); }
