// Cost of resuming routines that wait for the next frame, written as
// hand-written step objects and as coroutines.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "frame_loop.hpp"

namespace {

constexpr int kRoutines = 10'000;

struct Host : engine::Script {};

engine::RoutinePtr step_forever() {
  // The lambda returns another next-frame wait on each call and never an empty optional, so no
  // routine of this kind finishes during warm-up or timing.
  return engine::make_step_routine([]() -> std::optional<engine::Yield> { return engine::next_frame(); });
}

engine::Coroutine coroutine_forever() {
  for (;;) co_yield engine::next_frame();
}

// Make is a template parameter, so both benchmarks share this set-up and differ only in how a
// routine is built. It is called once per routine before run_frames, which keeps creation outside
// the timing.
template <engine::RoutinePtr (*Make)()>
void frame_with_routines(benchmark::State& state) {
  engine::Engine engine;
  Host& host = engine.create_object("Host").add_component<Host>();
  for (int i = 0; i < kRoutines; ++i) host.start_routine(Make());
  bench::run_frames(state, engine);
  bench::report_per_unit(state, "routine", kRoutines);
}

engine::RoutinePtr make_coroutine() { return engine::routine(coroutine_forever()); }

BENCHMARK(frame_with_routines<step_forever>)->Name("routines_next_frame/step_object");
BENCHMARK(frame_with_routines<make_coroutine>)->Name("routines_next_frame/coroutine");

}  // namespace
