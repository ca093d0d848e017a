// The pizza kitchen's pixel workloads: revealing the sauce under the gravy
// boat and stamping a grated topping. A call must cost the same on any
// texture size (no full upload, no rescan).
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/pizza/brush/brush.hpp"
#include "game/pizza/brush/brush_controller.hpp"
#include "game/pizza/draw/draw_controller.hpp"

namespace {

using Game::Scripts::Vorlo::Brush;
using Game::Scripts::Vorlo::BrushController;
using Game::Scripts::Vorlo::DrawController;

std::shared_ptr<engine::Sprite> OpaqueSprite(int side, float pixelsPerUnit) {
  auto texture = engine::Texture::create(side, side, "Sauce");
  const std::span<std::uint8_t> bytes = texture->pixel_bytes();
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = (i % 4 == 3) ? 255 : 180;
  return engine::Sprite::create(texture, {0, 0, static_cast<float>(side), static_cast<float>(side)}, {0, 0},
                                pixelsPerUnit, "Sauce");
}

engine::SpriteRenderer& RendererOf(engine::Engine& engine, const std::shared_ptr<engine::Sprite>& sprite) {
  auto& renderer = engine.create_object("Picture").add_component<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  return renderer;
}

// Paints discs of radius 25 texels along a diagonal sweep of a side² sauce;
// each call uploads its disc's rectangle once to the null backend.
void BM_DrawPosition(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  engine::Engine engine;
  auto backend = std::make_shared<engine::render::NullBackend>();
  auto& source = RendererOf(engine, OpaqueSprite(side, 100));
  auto& painter = engine.create_object("Painter").add_component<DrawController>();
  painter.spriteRenderer = source.ref_as<engine::SpriteRenderer>();
  painter.drawRadius = 25;
  painter.percentToSuccess = 101;
  painter.InitiateDrawData();
  painter.SetActive(true);
  painter.GetDrawSpriteData()->DrawTexture()->bind(backend);
  const engine::Transform& overlay = painter.GetDrawSpriteData()->DrawSpriteRenderer()->transform();
  const engine::Vector3 origin = overlay.position();
  const float world_side = static_cast<float>(side) / 100.0F * overlay.lossy_scale().x;
  int step = 0;
  for (auto _ : state) {
    const float along = static_cast<float>(step++ % 64) / 64.0F;
    painter.DrawPosition({origin.x + along * world_side, origin.y + (1.0F - along) * world_side});
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawPosition)->Arg(512)->Arg(1024);

// One 80² stamp onto a side² sheet, with its upload.
void BM_BrushStamp(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  engine::Engine engine;
  auto backend = std::make_shared<engine::render::NullBackend>();
  auto& sheet = RendererOf(engine, OpaqueSprite(side, 100));
  auto brush = std::make_shared<Brush>();
  brush->brushes = {OpaqueSprite(80, 100)};
  auto& pour = engine.create_object("Pour").add_component<BrushController>();
  pour.percentToSuccess = std::numeric_limits<int>::max();
  pour.SetSheet(sheet.ref_as<engine::SpriteRenderer>());
  pour.SetBrush(brush);
  pour.SheetTexture()->bind(backend);
  int step = 0;
  for (auto _ : state) {
    const int at = 40 + (step++ % 16) * (side - 80) / 16;
    pour.DrawBrush(at, side - at);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BrushStamp)->Arg(512)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
