#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "engine/render/texture.hpp"
#include "game/rolls/painting/pixel_reveal.hpp"

namespace {

constexpr int kSize = 256;
constexpr int kRadius = 10;

// The rice painter's drag step at its worst: a semi-transparent picture (so
// every pass writes again), the brush at the new point with its upload, and
// the band back to a point 80 pixels away on both axes.
void BM_RicePainterStep(benchmark::State& state) {
  const auto example = engine::Texture::create(kSize, kSize, "example");
  for (std::uint8_t& byte : example->pixel_bytes()) byte = 200;
  const auto copy = engine::Texture::create(kSize, kSize, "copy");
  Roles::Point previous(60, 60);
  Roles::Point current(140, 140);
  for (auto _ : state) {
    PixelReveal::Canvas canvas{.copy = copy->pixel_bytes(),
                               .width = kSize,
                               .height = kSize,
                               .example = std::as_const(*example).pixel_bytes(),
                               .example_width = kSize,
                               .example_height = kSize,
                               .touched = {},
                               .rule = PixelReveal::Rule::Reveal};
    const PixelReveal::Window window = PixelReveal::GroupWindow(current.x, current.y, kRadius, kSize, kSize);
    int written = 0;
    if (PixelReveal::ChekColorOfGroupPixels(canvas, window)) {
      written += PixelReveal::ChangeGroupPixels(canvas, window, current.x, current.y, kRadius,
                                                PixelReveal::Brush::Ellipse);
    }
    const PixelReveal::Box& box = canvas.touched;
    copy->mark_dirty(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    copy->apply();
    written += PixelReveal::DrawRectangle(canvas, current, previous, kRadius);
    benchmark::DoNotOptimize(written);
    std::swap(previous, current);
  }
}
BENCHMARK(BM_RicePainterStep);

}  // namespace

BENCHMARK_MAIN();
