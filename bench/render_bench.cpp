// Renderer costs: the render step by sprite count (null backend), texture
// apply() by dirty size, and the per-texel primitives.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using engine::Color32;
using engine::Texture;

void BM_RenderStepSprites(benchmark::State& state) {
  engine::Engine engine;
  auto backend = std::make_shared<engine::render::NullBackend>();
  engine::render::RenderSystem system(engine, backend);
  auto& world = engine.module_state<engine::RenderWorld>();
  world.set_screen_size(1280, 720);
  world.sorting_layers().set_layers({"interface", "layer0"});
  engine::SceneObject& camera_object = engine.create_object("Camera");
  camera_object.transform().set_position({0, 0, -10});
  camera_object.add_component<engine::Camera>().main = true;
  std::shared_ptr<engine::Sprite> sprites[4];
  for (auto& sprite : sprites) sprite = engine::Sprite::create(Texture::create(32, 32), {0, 0, 32, 32});
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& renderer = engine.create_object("s").add_component<engine::SpriteRenderer>();
    renderer.sprite = sprites[i % 4];
    renderer.sorting_layer_id = i % 3;
    renderer.sorting_order = (i * 7919) % 100;
    renderer.transform().set_position({(i % 80) * 0.2f - 8, (i / 80 % 50) * 0.2f - 5, (i % 13) * 0.01f});
  }
  engine.step();
  for (auto _ : state) system.render_frame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RenderStepSprites)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_TextureApply(benchmark::State& state) {
  const auto size = static_cast<int>(state.range(0));
  const auto dirty = static_cast<int>(state.range(1));
  auto backend = std::make_shared<engine::render::NullBackend>();
  auto texture = Texture::create(size, size);
  texture->bind(backend);
  for (auto _ : state) {
    texture->mark_dirty(0, 0, dirty, dirty);
    texture->apply();
  }
  state.SetBytesProcessed(state.iterations() * dirty * dirty * 4);
}
BENCHMARK(BM_TextureApply)
    ->Args({512, 8})->Args({512, 64})->Args({512, 256})->Args({512, 512})
    ->Args({1024, 8})->Args({1024, 64})->Args({1024, 256})->Args({1024, 1024})
    ->Unit(benchmark::kMicrosecond);

void BM_SpanWrite(benchmark::State& state) {
  auto texture = Texture::create(1024, 1024);
  for (auto _ : state) {
    auto bytes = texture->pixel_bytes();
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    texture->mark_dirty(0, 0, 1024, 1024);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_SpanWrite)->Unit(benchmark::kMicrosecond);

void BM_SetPixel(benchmark::State& state) {
  auto texture = Texture::create(1024, 1024);
  for (auto _ : state) {
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1024; ++x) texture->set_pixel32(x, y, Color32{1, 2, 3, 4});
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_SetPixel)->Unit(benchmark::kMicrosecond);

void BM_CountAlphaAbove(benchmark::State& state) {
  auto texture = Texture::create(1024, 1024);
  for (auto _ : state) benchmark::DoNotOptimize(texture->count_alpha_above(0));
}
BENCHMARK(BM_CountAlphaAbove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
