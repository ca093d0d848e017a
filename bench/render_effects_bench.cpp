// Renderer costs of particles and world text: the render step with 10
// particle systems of 500 live particles each, and with 500 world-text
// strings (unchanged, or every string rewritten each frame).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/text/text_mesh.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Member order matters: system is built from engine and backend, so both must be declared before
// it, and it is destroyed before them.
struct Scene {
  engine::Engine engine;
  std::shared_ptr<engine::render::NullBackend> backend = std::make_shared<engine::render::NullBackend>();
  engine::render::RenderSystem system{engine, backend};

  Scene() {
    engine.module_state<engine::RenderWorld>().set_screen_size(1280, 720);
    engine::SceneObject& camera = engine.create_object("Camera");
    camera.transform().set_position({0, 0, -10});
    camera.add_component<engine::Camera>().main = true;
  }
};

void BM_RenderStepParticles(benchmark::State& state) {
  Scene scene;
  const auto systems = static_cast<int>(state.range(0));
  const auto particles = static_cast<int>(state.range(1));
  for (int i = 0; i < systems; ++i) {
    auto& fx = scene.engine.create_object("fx").add_component<engine::ParticleSystem>();
    // Five columns 3 units apart, centred on x = 0, with rows 4 apart: i = 7 is column 2, row 1,
    // at (0, 2).
    fx.transform().set_position({static_cast<float>(i % 5) * 3 - 6, static_cast<float>(i / 5) * 4 - 2, 0});
    fx.shape.type = engine::ParticleSystem::ShapeType::Circle;
    fx.start_lifetime = 1.0f;
    fx.start_speed = engine::MinMaxFloat(0.5f, 1.5f);
    fx.start_size = engine::MinMaxFloat(0.05f, 0.2f);
    // With a lifetime of one second, the emission rate per second equals the number alive at
    // steady state, so 500 per second levels off at about 500, which is also the cap.
    fx.rate_over_time = static_cast<float>(particles);
    fx.max_particles = particles;
    fx.gravity_modifier = 0.2f;
    fx.color_over_lifetime = engine::ColorGradient({{0.0f, engine::Color::white()}, {1.0f, engine::Color::clear()}});
  }
  scene.engine.step_frames(90, kFrame);  // the systems fill up to their steady count
  // The engine is not stepped here, so every pass draws the same particles. The 90 frames above
  // cover 1.5 seconds, longer than one lifetime, so births already balance deaths.
  for (auto _ : state) scene.system.render_frame();
  state.SetItemsProcessed(state.iterations() * systems * particles);
}
BENCHMARK(BM_RenderStepParticles)->Args({10, 500})->Unit(benchmark::kMicrosecond);

void BM_RenderStepWorldText(benchmark::State& state) {
  Scene scene;
  const auto count = static_cast<int>(state.range(0));
  const bool rewrite = state.range(1) != 0;
  std::vector<engine::TextMesh*> texts;
  for (int i = 0; i < count; ++i) {
    auto& text = scene.engine.create_object("text").add_component<engine::TextMesh>();
    // 25 columns 0.7 apart run from -8.5 to 8.3; 500 strings fill 20 rows, from -4.8 to 4.7.
    text.transform().set_position({static_cast<float>(i % 25) * 0.7f - 8.5f, static_cast<float>(i / 25) * 0.5f - 4.8f, 0});
    text.text = fmt::format("{:3}", i % 100);
    text.font_size = 32;
    text.character_size = 0.1f;
    text.anchor = engine::TextAnchor::MiddleCenter;
    texts.push_back(&text);
  }
  scene.engine.step();
  int frame = 0;
  for (auto _ : state) {
    if (rewrite) {
      ++frame;
      // Adding the frame number changes every string on every pass: text 5 goes from 5 to 6, and
      // 99 wraps to 0. Padding to three characters keeps the length constant. The formatting is
      // part of the timed work.
      for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->text = fmt::format("{:3}", (frame + i) % 100);
    }
    scene.system.render_frame();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RenderStepWorldText)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
