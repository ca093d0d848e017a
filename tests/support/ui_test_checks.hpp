#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/render_test_checks.hpp"

// The pixel checks of the "UiTest" scene (assets/Scenes/UiTest.scene.json),
// shared by the headless and the window screenshot tests. Its canvases scale
// 700x700 "expand", so on a landscape screen one canvas unit is height/700
// pixels from the screen centre; the camera shows 10 world units of height;
// the immediate-mode probe is placed in fractions of the screen from the top left.
namespace test_support::ui_test {

using render_test::near;

class UiImage {
 public:
  explicit UiImage(const engine::CpuImage& image) : image_(image) {}

  // Canvas units from the centre to pixels (row 0 at the bottom).
  int px(float x) const { return static_cast<int>(image_.width / 2.0f + x * scale()); }
  int py(float y) const { return static_cast<int>(image_.height / 2.0f + y * scale()); }
  engine::Color32 canvas(float x, float y) const { return image_.pixel(px(x), py(y)); }
  engine::Color32 world(float x, float y) const { return canvas(x * 70.0f, y * 70.0f); }
  // A point given in fractions of the screen from the top left.
  engine::Color32 gui(float fx, float fy) const {
    return image_.pixel(static_cast<int>(fx * image_.width), static_cast<int>((1.0f - fy) * image_.height));
  }
  template <class Test>
  int count(float x0, float y0, float x1, float y1, Test&& test) const {
    int found = 0;
    for (int y = py(y0); y <= py(y1); ++y) {
      for (int x = px(x0); x <= px(x1); ++x) found += test(image_.pixel(x, y)) ? 1 : 0;
    }
    return found;
  }

 private:
  float scale() const { return static_cast<float>(image_.height) / 700.0f; }
  const engine::CpuImage& image_;
};

inline std::vector<std::string> check_ui_test_image(const engine::CpuImage& image) {
  using engine::Color32;
  constexpr Color32 kBackground = render_test::kBackground;
  constexpr Color32 kGreen{0, 255, 0, 255}, kToggleBox{51, 51, 51, 255}, kRow{255, 0, 255, 255};
  constexpr Color32 kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255}, kSliderBack{77, 77, 77, 255};
  constexpr Color32 kOrange{255, 128, 0, 255}, kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255};
  constexpr Color32 kPurple{128, 0, 255, 255}, kGuiBox{230, 230, 230, 255};
  const UiImage ui(image);
  std::vector<std::string> failures;
  auto expect = [&](const char* what, Color32 got, Color32 want) {
    if (!near(got, want)) {
      failures.push_back(fmt::format("{}: {} instead of {}", what, render_test::describe(got), render_test::describe(want)));
    }
  };
  expect("toggle flag over the left half", ui.canvas(-500, 90), kGreen);
  expect("toggle box in the right half", ui.canvas(-400, 90), kToggleBox);
  expect("first scroll row inside the viewport", ui.canvas(-150, 200), kRow);
  expect("second scroll row inside the viewport", ui.canvas(-150, 100), kRow);
  for (float y : {0.0f, -100.0f, -200.0f}) expect("scroll row below the viewport", ui.canvas(-150, y), kBackground);
  expect("filled image, left half", ui.canvas(100, 250), kYellow);
  expect("filled image, right half", ui.canvas(200, 250), kBackground);
  expect("slider fill before a quarter", ui.canvas(95, 150), kCyan);
  expect("slider track after a quarter", ui.canvas(105, 150), kSliderBack);
  auto red = [](Color32 c) { return c.r > 180 && c.g < 80 && c.b < 80; };
  auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const int bold_red = ui.count(-20, 25, 50, 75, red);
  const int bold_white = ui.count(-20, 25, 50, 75, white);
  const int red_run = ui.count(55, 25, 200, 75, red);
  if (bold_red != 0 || bold_white < 20 || red_run < 20) {
    failures.push_back(fmt::format("rich text: bold run {} red and {} white pixels, red run {} red pixels", bold_red,
                                   bold_white, red_run));
  }
  expect("higher-order canvas over the lower one", ui.canvas(-450, -120), kOrange);
  expect("lower-order canvas beside the overlap", ui.canvas(-350, -150), kBlue);
  expect("sprite below the camera canvas alone", ui.world(3.0f, -3.0f), kRed);
  expect("camera canvas image over the lower sprite", ui.world(4.0f, -3.0f), kGreen);
  expect("higher sprite over the camera canvas image", ui.world(5.0f, -3.0f), kPurple);
  expect("overlay button over the top canvas", ui.gui(0.07f, 0.735f), kGuiBox);
  return failures;
}

}  // namespace test_support::ui_test
