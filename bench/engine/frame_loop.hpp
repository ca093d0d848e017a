#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"

namespace bench {

constexpr double kFrameDt = 1.0 / 60.0;
// Frames run before timing, so Start passes, first-frame work and the growth
// of reused buffers are behind us: what is measured is the steady state.
constexpr int kWarmUpFrames = 10;

// Warms the engine up, then times one frame per iteration and reports the
// allocations per frame.
void run_frames(benchmark::State& state, engine::Engine& engine);

// Reports the time per unit of work per frame (e.g. per component) as "time_per_<unit>".
void report_per_unit(benchmark::State& state, const char* unit, double units_per_frame);

}  // namespace bench
