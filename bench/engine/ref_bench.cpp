// Cost of reaching a component through its liveness-checked handle.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"

namespace {

struct Target : engine::Script {
  int value = 1;
};

template <class Deref>
void ref_deref(benchmark::State& state, Deref deref) {
  engine::Engine engine;
  engine::Ref<Target> ref = engine.create_object("Target").add_component<Target>().ref_as<Target>();
  for (auto _ : state) {
    // Making the handle opaque on each pass forces the compiler to assume it may have changed, so
    // neither the liveness check nor the load of value can be hoisted out of the loop.
    benchmark::DoNotOptimize(ref);
    benchmark::DoNotOptimize(deref(ref));
  }
}

BENCHMARK_CAPTURE(ref_deref, get, [](const engine::Ref<Target>& ref) { return ref.get()->value; });
BENCHMARK_CAPTURE(ref_deref, arrow, [](const engine::Ref<Target>& ref) { return ref->value; });

}  // namespace
