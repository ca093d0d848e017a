/*
 * Measures engine frames with the next-frame queue in place, first empty and then loaded with 1000
 * actions. Both benchmarks boot their engine through the same helper, and main registers the
 * engine and service types before any benchmark creates an engine.
 */
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/engine_types.hpp"
#include "service/core/service_core_types.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace {

engine::Engine& BootedEngine(engine::Engine& engine, const KWO::StartupHookTable& hooks) {
  KWO::InstallServiceCore(engine, hooks);
  KWO::NextFrameCall::CheckAgent();
  // This untimed step keeps the first frame after installation out of the measurements.
  engine.step();
  return engine;
}

// A frame with nothing queued: one atomic read in the early slot.
void BM_NextFrameCallIdleFrame(benchmark::State& state) {
  engine::Engine engine;
  const KWO::StartupHookTable hooks;
  BootedEngine(engine, hooks);
  for (auto _ : state) engine.step(1.0 / 60.0);
}
BENCHMARK(BM_NextFrameCallIdleFrame);

// 1000 actions queued, then the frame that runs them.
void BM_NextFrameCallThousandActions(benchmark::State& state) {
  engine::Engine engine;
  const KWO::StartupHookTable hooks;
  BootedEngine(engine, hooks);
  int runs = 0;
  const KWO::Action action = [&runs] { ++runs; };
  for (auto _ : state) {
    // Queueing is timed together with the frame that follows, so the item rate covers adding an
    // action as well as running it.
    for (int i = 0; i < 1000; ++i) KWO::NextFrameCall::Add(action);
    engine.step(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(runs);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_NextFrameCallThousandActions);

}  // namespace

int main(int argc, char** argv) {
  engine::register_engine_types();
  KWO::RegisterServiceCoreTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
