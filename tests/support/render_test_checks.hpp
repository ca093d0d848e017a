#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/cpu_image.hpp"
#include "engine/math/color32.hpp"

// The pixel checks of the "RenderTest" scene (assets/Scenes/RenderTest.scene.json),
// shared by the headless render test and the screenshot checker. The image has
// row 0 at the bottom; the scene's camera sits at the origin with orthographic
// size 5, so the mapping from world x/y to pixels only needs the image size.
namespace test_support::render_test {

inline constexpr engine::Color32 kBackground{51, 77, 102, 255};
inline constexpr int kTolerance = 8;

class SceneImage {
 public:
  explicit SceneImage(const engine::CpuImage& image)
      : image_(image), pixels_per_unit_(static_cast<float>(image.height) / 10.0f) {}

  int px(float world_x) const {
    return static_cast<int>(std::floor(world_x * pixels_per_unit_ + static_cast<float>(image_.width) / 2));
  }
  int py(float world_y) const {
    return static_cast<int>(std::floor(world_y * pixels_per_unit_ + static_cast<float>(image_.height) / 2));
  }
  float pixels_per_unit() const { return pixels_per_unit_; }
  const engine::CpuImage& image() const { return image_; }
  engine::Color32 at(float world_x, float world_y) const { return image_.pixel(px(world_x), py(world_y)); }

  // Pixels of a world rectangle that pass `test`.
  int count(float x0, float y0, float x1, float y1, const std::function<bool(engine::Color32)>& test) const {
    int found = 0;
    for (int y = py(y0); y <= py(y1); ++y) {
      for (int x = px(x0); x <= px(x1); ++x) found += test(image_.pixel(x, y)) ? 1 : 0;
    }
    return found;
  }
  // The part (0..1) of a world rectangle's pixels that pass `test`: the same
  // for the headless 1920x1080 screen and a 1280x720 window.
  double share(float x0, float y0, float x1, float y1, const std::function<bool(engine::Color32)>& test) const {
    const int pixels = (py(y1) - py(y0) + 1) * (px(x1) - px(x0) + 1);
    return pixels > 0 ? static_cast<double>(count(x0, y0, x1, y1, test)) / pixels : 0.0;
  }

 private:
  const engine::CpuImage& image_;
  float pixels_per_unit_;
};

inline bool near(engine::Color32 a, engine::Color32 b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

// A share (0..1) for a failure line: "12.50 %".
inline std::string percent(double share) { return fmt::format("{:.2f} %", share * 100); }

inline std::string describe(engine::Color32 c) { return fmt::format("({}, {}, {})", c.r, c.g, c.b); }

// Collects failures as readable lines; empty means the image shows the scene.
class Checker {
 public:
  explicit Checker(const engine::CpuImage& image) : scene_(image) {}
  const SceneImage& scene() const { return scene_; }
  const std::vector<std::string>& failures() const { return failures_; }

  void expect_colour(const char* what, float x, float y, engine::Color32 want) {
    const engine::Color32 got = scene_.at(x, y);
    if (!near(got, want)) fail(fmt::format("{} at ({}, {}): {} instead of {}", what, x, y, describe(got), describe(want)));
  }
  void expect(bool ok, const std::string& what) {
    if (!ok) fail(what);
  }

 private:
  void fail(std::string line) { failures_.push_back(std::move(line)); }
  SceneImage scene_;
  std::vector<std::string> failures_;
};

// Width in pixels of the non-background run around (x, y) along the row.
inline int run_width(const SceneImage& scene, float x, float y) {
  const int row = scene.py(y);
  auto filled = [&](int column) { return !near(scene.image().pixel(column, row), kBackground); };
  int left = scene.px(x);
  int right = left;
  while (left > 0 && filled(left - 1)) --left;
  while (right + 1 < scene.image().width && filled(right + 1)) ++right;
  return filled(scene.px(x)) ? right - left + 1 : 0;
}

inline std::vector<std::string> check_render_test_image(const engine::CpuImage& image) {
  using engine::Color32;
  constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
  constexpr Color32 kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255};
  constexpr Color32 kOrange{255, 128, 0, 255}, kWhite{255, 255, 255, 255}, kPurple{128, 0, 255, 255};
  Checker check(image);
  const SceneImage& scene = check.scene();

  check.expect_colour("background in the top left corner", -8.85f, 4.95f, kBackground);
  // Order 2 over order 1; the "interface" layer over both despite its order -5.
  check.expect_colour("red over blue", -6.0f, 2.0f, kRed);
  check.expect_colour("blue alone", -7.2f, 2.5f, kBlue);
  check.expect_colour("interface layer on top", -6.0f, 3.2f, kGreen);
  // Equal keys: nearer the camera on top, although created first.
  check.expect_colour("nearer sprite on top", -2.25f, 2.5f, kYellow);
  check.expect_colour("farther sprite beside it", -1.4f, 2.5f, kCyan);
  // Masks.
  check.expect_colour("visible inside, in the circle", 1.5f, 2.5f, kMagenta);
  check.expect_colour("visible inside, square corner outside the circle", 2.6f, 3.6f, kBackground);
  check.expect_colour("visible outside, in the circle", 4.5f, 2.5f, kBackground);
  check.expect_colour("visible outside, square corner", 5.6f, 3.6f, kOrange);
  check.expect_colour("out of the ranged mask's range: unclipped", 7.5f, 2.5f, kWhite);
  // Rotations about y.
  const int plain = run_width(scene, -6.5f, -1.0f);
  const int turned = run_width(scene, -4.0f, -1.0f);
  const float expected = static_cast<float>(plain) * std::cos(50.0f * 3.14159265f / 180.0f);
  check.expect(plain > 0 && std::abs(static_cast<float>(turned) - expected) <= 2.0f,
               fmt::format("the (0, 50, 0) sprite is {} px wide, its unrotated twin {} px (expected {:.1f})", turned,
                           plain, expected));
  check.expect_colour("unrotated left half", -6.9f, -1.0f, kYellow);
  check.expect_colour("unrotated right half", -6.1f, -1.0f, kPurple);
  check.expect_colour("mirrored left half", -1.9f, -1.0f, kPurple);
  check.expect_colour("mirrored right half", -1.1f, -1.0f, kYellow);
  // The line's gradient.
  check.expect_colour("line start colour", 3.05f, -1.0f, kRed);
  check.expect_colour("line end colour", 5.95f, -1.0f, kBlue);
  // The world text " 10" around (7, -1), about a unit tall.
  auto greenish = [](Color32 c) { return c.g > c.r + 60 && c.g > c.b + 60; };
  const int text_inside = scene.count(6.1f, -1.6f, 7.9f, -0.4f, greenish);
  const int text_around = scene.count(5.8f, -1.9f, 8.2f, -0.1f, greenish) - text_inside;
  check.expect(text_inside > 50 && text_around == 0,
               fmt::format("text: {} green pixels in its box, {} around it", text_inside, text_around));
  // Particles stay in their emitter circle (radius 1 around (-5, -3.5)).
  auto white = [](Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; };
  const int particles_inside = scene.count(-6.2f, -4.7f, -3.8f, -2.3f, white);
  const int particles_around = scene.count(-6.6f, -5.0f, -3.4f, -1.9f, white) - particles_inside;
  check.expect(particles_inside > 50 && particles_around == 0,
               fmt::format("particles: {} pixels in the emitter area, {} around it", particles_inside,
                           particles_around));
  // The sprite touching the top of the view is in the image's top row.
  const Color32 top = image.pixel(scene.px(0.0f), image.height - 1);
  check.expect(near(top, kOrange), "top row above the top-edge sprite: " + describe(top));
  return check.failures();
}

}  // namespace test_support::render_test
