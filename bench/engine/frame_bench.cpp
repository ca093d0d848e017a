// Cost of a frame: the empty loop, and 10,000 components with and without a
// per-frame callback.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "frame_loop.hpp"

namespace {

struct Ticking : engine::Script {
  void update() override { ++ticks; }
  std::uint64_t ticks = 0;
};

// Has no per-frame callback, so the frame loop never visits it.
struct Quiet : engine::Script {
  int value = 0;
};

template <class Component>
void populate(engine::Engine& engine, int objects, int per_object) {
  for (int i = 0; i < objects; ++i) {
    engine::SceneObject& object = engine.create_object("Object " + std::to_string(i));
    for (int c = 0; c < per_object; ++c) object.add_component<Component>();
  }
}

void idle_frame(benchmark::State& state) {
  engine::Engine engine;
  bench::run_frames(state, engine);
}
BENCHMARK(idle_frame);

// Arguments: objects, components per object.
template <class Component>
void frame_with_components(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  const auto per_object = static_cast<int>(state.range(1));
  engine::Engine engine;
  populate<Component>(engine, objects, per_object);
  bench::run_frames(state, engine);
  bench::report_per_unit(state, "component", static_cast<double>(objects) * per_object);
}
BENCHMARK(frame_with_components<Ticking>)->ArgNames({"objects", "per_object"})->Args({10'000, 1})->Args({1'000, 10});
BENCHMARK(frame_with_components<Quiet>)->ArgNames({"objects", "per_object"})->Args({10'000, 1})->Args({1'000, 10});

}  // namespace
