#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/rolls/items/rice_item.hpp"
#include "game/rolls/items/rice_manager.hpp"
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

constexpr int kClumps = 40;
constexpr int kClumpSize = 64;

engine::SpriteRenderer& Picture(engine::SceneObject& object, std::uint8_t alpha) {
  const auto texture = engine::Texture::create(kClumpSize, kClumpSize, object.name());
  for (std::uint8_t& byte : texture->pixel_bytes()) byte = alpha;
  auto& renderer = object.add_component<engine::SpriteRenderer>();
  renderer.sprite = engine::Sprite::create(texture, {0, 0, kClumpSize, kClumpSize});
  return renderer;
}

// One pass of the rice brush over 40 semi-transparent clumps of 64x64 lying
// under it: every pixel of every clump is mapped to the world and tested, the
// ones under the brush are written, and each clump is uploaded once.
void BM_RiceBrushPass(benchmark::State& state) {
  engine::Engine engine;
  engine::SceneObject& plate = engine.create_object("Plate");
  auto& rice = plate.add_component<RiceManager>();
  rice.m_Sauce = Picture(engine.create_object("Sauce"), 0).ref_as<engine::SpriteRenderer>();
  rice.m_SmallSauce = Picture(engine.create_object("SmallSauce"), 0).ref_as<engine::SpriteRenderer>();
  rice.m_BigRice = Picture(engine.create_object("BigRice"), 255).ref_as<engine::SpriteRenderer>();
  rice.target = plate.transform().ref_as<engine::Transform>();
  for (int i = 0; i < kClumps; ++i) {
    engine::SceneObject& clump = engine.create_object("Clump");
    clump.set_tag("Rice");
    Picture(clump, 200);
    Picture(engine.create_object("White", &clump.transform()), 255);
    clump.add_component<RiceItem>();
  }
  engine.step_frames(1, 1.0 / 60);
  for (auto _ : state) {
    for (const engine::Ref<RiceItem>& clump : rice.m_AllRice) benchmark::DoNotOptimize(clump->Painting(0, 0, rice.radius));
  }
}
BENCHMARK(BM_RiceBrushPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
