#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

namespace {

// The pan on the hob's burner and the cutting board (assets/Scenes/MeatCooking.scene.json).
constexpr float kPanLeft = 1.5F;
constexpr float kPanRight = 3.7F;
constexpr float kPanBottom = -4.0F;
constexpr float kPanTop = -2.0F;
constexpr float kBoardLeft = -6.7F;
constexpr float kBoardRight = -2.5F;
constexpr float kBoardBottom = -3.7F;
constexpr float kBoardTop = -1.6F;
constexpr int kMinimumMeat = 3000;
constexpr int kMostMeatLeft = 200;

bool RawMeat(engine::Color32 c) { return c.r > 150 && c.g < 110 && c.b > 50 && c.r > c.g + 90; }

// The full pan: the raw pieces lie in it and none is left on the board.
std::vector<std::string> CheckFullPan(const engine::CpuImage& image) {
  const test_support::render_test::SceneImage scene(image);
  std::vector<std::string> failures;
  const int inPan = scene.count(kPanLeft, kPanBottom, kPanRight, kPanTop, RawMeat);
  const int onBoard = scene.count(kBoardLeft, kBoardBottom, kBoardRight, kBoardTop, RawMeat);
  if (inPan < kMinimumMeat) failures.push_back(fmt::format("only {} meat pixels in the pan", inPan));
  if (onBoard > kMostMeatLeft) failures.push_back(fmt::format("{} meat pixels still on the board", onBoard));
  return failures;
}

}  // namespace

// Checks a screenshot of the "MeatCooking" scene taken once every piece lies in the pan.
int main(int argc, char** argv) { return test_support::run_screenshot_check(argc, argv, "burrito_pan_check", CheckFullPan); }
