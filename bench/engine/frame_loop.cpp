#include "frame_loop.hpp"

#include <string>

#include "alloc_counter.hpp"

namespace bench {

void run_frames(benchmark::State& state, engine::Engine& engine) {
  engine.step_frames(kWarmUpFrames, kFrameDt);
  const AllocationMeter allocations;
  for (auto _ : state) engine.step(kFrameDt);
  allocations.report(state);
}

void report_per_unit(benchmark::State& state, const char* unit, double units_per_frame) {
  // An inverted iteration-invariant rate is seconds per unit; the console prints it with an SI prefix.
  state.counters[std::string("time_per_") + unit] =
      benchmark::Counter(units_per_frame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace bench
