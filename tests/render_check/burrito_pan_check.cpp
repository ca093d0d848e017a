#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

namespace {

using test_support::render_test::percent;

// The pan on the hob's burner and the cutting board (assets/Scenes/MeatCooking.scene.json).
// Shares of each area's pixels, so a window and the headless screen are held to the same.
constexpr float kPanLeft = 1.5F;
constexpr float kPanRight = 3.7F;
constexpr float kPanBottom = -4.0F;
constexpr float kPanTop = -2.0F;
constexpr float kBoardLeft = -6.7F;
constexpr float kBoardRight = -2.5F;
constexpr float kBoardBottom = -3.7F;
constexpr float kBoardTop = -1.6F;
constexpr double kMinimumMeat = 0.058;
constexpr double kMostMeatLeft = 0.002;

bool RawMeat(engine::Color32 c) { return c.r > 150 && c.g < 110 && c.b > 50 && c.r > c.g + 90; }

// The full pan: the raw pieces lie in it and none is left on the board.
std::vector<std::string> CheckFullPan(const engine::CpuImage& image) {
  const test_support::render_test::SceneImage scene(image);
  std::vector<std::string> failures;
  const double inPan = scene.share(kPanLeft, kPanBottom, kPanRight, kPanTop, RawMeat);
  const double onBoard = scene.share(kBoardLeft, kBoardBottom, kBoardRight, kBoardTop, RawMeat);
  if (inPan < kMinimumMeat) failures.push_back(fmt::format("only {} of the pan shows meat", percent(inPan)));
  if (onBoard > kMostMeatLeft) failures.push_back(fmt::format("{} of the board still shows meat", percent(onBoard)));
  return failures;
}

}  // namespace

// Checks a screenshot of the "MeatCooking" scene taken once every piece lies in the pan.
int main(int argc, char** argv) { return test_support::run_screenshot_check(argc, argv, "burrito_pan_check", CheckFullPan); }
