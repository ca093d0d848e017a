// Renderer costs: the render step by sprite count (null backend, and the GL
// backend when a display exists), a camera's sort, texture apply() by dirty
// size, and the per-texel primitives.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sort_key.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/core/errors.hpp"

namespace {

using engine::Color32;
using engine::Texture;

// A main camera and `count` sprites over mixed layers and orders, spread over
// the view, using the given sprites in turn.
void add_sprites(engine::Engine& engine, int count, std::span<const std::shared_ptr<engine::Sprite>> sprites) {
  auto& world = engine.module_state<engine::RenderWorld>();
  world.set_screen_size(1280, 720);
  world.sorting_layers().set_layers({"interface", "layer0"});
  engine::SceneObject& camera_object = engine.create_object("Camera");
  camera_object.transform().set_position({0, 0, -10});
  camera_object.add_component<engine::Camera>().main = true;
  for (int i = 0; i < count; ++i) {
    auto& renderer = engine.create_object("s").add_component<engine::SpriteRenderer>();
    // The modulo deals the sprites out in turn, so the span must not be empty when count is above
    // zero.
    renderer.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
    renderer.sorting_layer_id = i % 3;
    // 7919 shares no factor with 100, so the orders pass through all 100 values before repeating
    // and do not rise with creation order for long: i = 1, 2, 6 gives 19, 38, 14. The int product
    // would overflow beyond about 271,000 sprites.
    renderer.sorting_order = (i * 7919) % 100;
    // A grid of 80 columns and 50 rows, 0.2 apart, runs from -8 to 7.8 and from -5 to 4.8; i = 81
    // lands at (-7.8, -4.8). It wraps after 4,000 sprites, so a count of 20,000 puts five on each
    // cell.
    renderer.transform().set_position({(i % 80) * 0.2f - 8, (i / 80 % 50) * 0.2f - 5, (i % 13) * 0.01f});
  }
  // Takes the new objects through one frame here, before the callers start their timing loops.
  engine.step();
}

// Draw calls of one frame of the engine's scene: batching does not depend on the backend.
int draw_calls(engine::Engine& engine) {
  // A second render system draws the same engine into a recording null backend, whose log supplies
  // the batch count. It has to be called outside the timing loop, since it renders a whole extra
  // frame.
  auto recorder = std::make_shared<engine::render::NullBackend>(engine::render::NullBackend::Options{.record = true});
  engine::render::RenderSystem system(engine, recorder);
  system.render_frame();
  return recorder->log().batch_count;
}

void BM_RenderStepSprites(benchmark::State& state) {
  engine::Engine engine;
  auto backend = std::make_shared<engine::render::NullBackend>();
  engine::render::RenderSystem system(engine, backend);
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  // Each sprite gets a texture of its own, so sprites created one after the other never share one,
  // unlike in the GL benchmark, where they all share an atlas.
  for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::create(Texture::create(32, 32), {0, 0, 32, 32}));
  const auto count = static_cast<int>(state.range(0));
  add_sprites(engine, count, sprites);
  for (auto _ : state) system.render_frame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RenderStepSprites)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The same scene in the GL backend: 32x32-pixel sprites (72 texels per unit
// at orthographic size 5 on 720 rows) cut from one atlas; a frame includes
// the swap. Registered only when a window can be made.
void BM_RenderStepSpritesGl(benchmark::State& state, engine::render::Window* window) {
  // The window is borrowed from main, which keeps it alive until all benchmarks have run.
  engine::Engine engine;
  engine::render::RenderSystem system(engine, window->make_backend());
  auto atlas = Texture::create(128, 128, "atlas");
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < 16; ++i) {
    // The 128x128 atlas is cut into a 4 by 4 grid of 32-pixel cells: i = 6 is column 2, row 1, so
    // its rectangle starts at (64, 32).
    const engine::Rect rect{static_cast<float>(i % 4 * 32), static_cast<float>(i / 4 * 32), 32, 32};
    sprites.push_back(engine::Sprite::create(atlas, rect, {0.5f, 0.5f}, 72));
  }
  const auto count = static_cast<int>(state.range(0));
  add_sprites(engine, count, sprites);
  // This must follow add_sprites, which sets 1280x720. The drawable size can differ from the
  // requested window size on a high-density display.
  engine.module_state<engine::RenderWorld>().set_screen_size(window->drawable_width(), window->drawable_height());
  for (auto _ : state) system.render_frame();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["draw_calls"] = draw_calls(engine);
}

// A camera's sort of 5,000 keys over three layers, 100 orders and 13 depths.
void BM_SortKeys(benchmark::State& state) {
  std::vector<engine::render::SortKey> keys;
  for (int i = 0; i < 5000; ++i) {
    keys.push_back({i % 3, (i * 7919) % 100, 10.0f + static_cast<float>(i % 13) * 0.01f, static_cast<std::uint64_t>(i)});
  }
  std::vector<engine::render::SortKey> work(keys.size());
  for (auto _ : state) {
    // Every pass starts from the unsorted keys; sorting in place would give later passes input
    // that is already in order. The copy is timed too, but work already has its full size, so
    // copying allocates nothing.
    std::copy(keys.begin(), keys.end(), work.begin());
    std::sort(work.begin(), work.end(), engine::render::draws_before);
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_SortKeys)->Unit(benchmark::kMicrosecond);

void BM_TextureApply(benchmark::State& state) {
  const auto size = static_cast<int>(state.range(0));
  const auto dirty = static_cast<int>(state.range(1));
  auto backend = std::make_shared<engine::render::NullBackend>();
  auto texture = Texture::create(size, size);
  texture->bind(backend);
  for (auto _ : state) {
    // The square is marked again before each apply, so every pass asks for the same region to be
    // uploaded.
    texture->mark_dirty(0, 0, dirty, dirty);
    texture->apply();
  }
  // Four bytes per texel: a dirty side of 64 counts as 16,384 bytes per iteration, whatever the
  // texture size.
  state.SetBytesProcessed(state.iterations() * dirty * dirty * 4);
}
// The second argument must not exceed the first, as the dirty square has to fit the texture. The
// last pair for each size covers the whole texture.
BENCHMARK(BM_TextureApply)
    ->Args({512, 8})->Args({512, 64})->Args({512, 256})->Args({512, 512})
    ->Args({1024, 8})->Args({1024, 64})->Args({1024, 256})->Args({1024, 1024})
    ->Unit(benchmark::kMicrosecond);

void BM_SpanWrite(benchmark::State& state) {
  auto texture = Texture::create(1024, 1024);
  for (auto _ : state) {
    auto bytes = texture->pixel_bytes();
    // Starting at byte 3 and stepping by 4 writes only the alpha of each texel, which makes
    // 1,048,576 writes per pass, the same number as the items reported.
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    texture->mark_dirty(0, 0, 1024, 1024);
    // Makes the compiler treat the written bytes as observed, so it cannot drop stores that the
    // next pass repeats.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_SpanWrite)->Unit(benchmark::kMicrosecond);

// Visits as many texels as BM_SpanWrite, but through one set_pixel32 call each, so the two item
// rates can be compared.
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

// BENCHMARK_MAIN does not fit here because the GL benchmark is registered at run time, which has
// to happen before RunSpecifiedBenchmarks.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Declared outside the try block because the registered benchmark keeps a pointer to the window
  // and uses it during the run.
  std::optional<engine::render::Window> window;
  try {
    window.emplace(engine::render::WindowOptions{"render bench", 1280, 720, false});
    benchmark::RegisterBenchmark("BM_RenderStepSpritesGl", BM_RenderStepSpritesGl, &*window)
        ->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
  } catch (const engine::InvalidOperationError& error) {
    // A failed emplace throws before the registration is reached, so no benchmark holds a pointer
    // to a missing window and the others still run.
    std::fprintf(stderr, "GL sprite benchmark skipped (no display): %s\n", error.what());
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
