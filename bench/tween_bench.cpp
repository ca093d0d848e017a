// Tween passes: our library against itself under mixed load and churn, and
// against tweeny (a header-only tweening library, used here only) on plain
// endless float tweens stepped by the same dt in the same run.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <tweeny/tweeny.h>

#include <memory>
#include <vector>

#include "engine/alloc_counter.hpp"
#include "engine/core/engine.hpp"
#include "tween/tw.hpp"

namespace {

namespace tw = engine::tw;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpPasses = 10;

// A colour holder standing in for a renderer's colour.
struct Tint : engine::Component {
  engine::Color color = engine::Color::white();
};

const tw::Property kTint{
    "tint", 4, [](engine::Component& c) { return tw::TweenValue(static_cast<Tint&>(c).color); },
    [](engine::Component& c, const tw::TweenValue& v) { static_cast<Tint&>(c).color = v.color(); }};

// An engine that has run a frame of kDt, its tween runner and targets.
struct Rig {
  explicit Rig(int targets) {
    tweens.reserve(static_cast<std::size_t>(targets) * 2);
    for (int i = 0; i < targets; ++i) {
      engine::SceneObject& object = engine.create_object("T");
      transforms.push_back(object.transform().ref_as<engine::Transform>());
      tints.push_back(object.add_component<Tint>().ref_as<Tint>());
    }
    engine.step(kDt);
    engine.step(kDt);
  }
  engine::Engine engine;
  tw::Tweens& tweens = engine.module_state<tw::Tweens>();
  std::vector<engine::Ref<engine::Transform>> transforms;
  std::vector<engine::Ref<Tint>> tints;
};

void report(benchmark::State& state, double tweens_per_pass, const bench::AllocationMeter& allocations) {
  allocations.report(state);
  state.counters["ns_per_tween"] = benchmark::Counter(
      tweens_per_pass * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Frames of kDt after a warm-up, each running the tween pass, so that tweens
// advance as the peer's do; `before_pass` runs outside the frame each
// iteration. A frame without other work costs about an idle frame.
template <class BeforePass>
void run_passes(benchmark::State& state, Rig& rig, double tweens_per_pass, BeforePass before_pass) {
  for (int i = 0; i < kWarmUpPasses; ++i) {
    before_pass();
    rig.engine.step(kDt);
  }
  const bench::AllocationMeter allocations;
  for (auto _ : state) {
    before_pass();
    rig.engine.step(kDt);
  }
  report(state, tweens_per_pass, allocations);
}

void BM_Update(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Rig rig(n);
  for (int i = 0; i < n; ++i) tw::local_move(rig.transforms[i], {5, 2, 0}, 1).loops(-1, tw::LoopType::Yoyo);
  run_passes(state, rig, n, [] {});
}
BENCHMARK(BM_Update)->Arg(1000)->Arg(10000)->Arg(100000);

// One of five kinds per target; every other tween has an update callback.
tw::Tween make_mixed(Rig& rig, int i, int* updates) {
  const auto k = static_cast<std::size_t>(i);
  tw::Tween tween;
  switch (i % 5) {
    case 0: tween = tw::local_move(rig.transforms[k], {3, 1, 0}, 1).loops(-1, tw::LoopType::Yoyo); break;
    case 1: tween = tw::scale(rig.transforms[k], 2.0f, 1).loops(-1, tw::LoopType::Yoyo); break;
    case 2: tween = tw::property(rig.tints[k], kTint, engine::Color::red(), 1).loops(-1); break;
    case 3: tween = tw::delayed_call(1e6f, [updates] { ++*updates; }); break;
    default: {
      tw::Sequence seq = tw::sequence();
      seq.append(tw::local_move_x(rig.transforms[k], 2, 0.3f))
          .append(tw::scale(rig.transforms[k], 1.5f, 0.3f))
          .append(tw::local_move_y(rig.transforms[k], 2, 0.3f));
      tween = seq.loops(-1);
    }
  }
  if (i % 2 == 0) tween.on_update([updates] { ++*updates; });
  return tween;
}

void BM_UpdateMixed(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Rig rig(n);
  int updates = 0;
  for (int i = 0; i < n; ++i) make_mixed(rig, i, &updates);
  run_passes(state, rig, n, [] {});
  benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_UpdateMixed)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_Churn(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Rig rig(n);
  int updates = 0;
  std::vector<tw::Tween> live(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) live[static_cast<std::size_t>(i)] = make_mixed(rig, i, &updates);
  std::size_t next = 0;
  const int per_pass = n / 20;
  run_passes(state, rig, n, [&] {
    for (int j = 0; j < per_pass; ++j) {
      const std::size_t k = next++ % live.size();
      live[k].kill();
      live[k] = make_mixed(rig, static_cast<int>(k), &updates).id(static_cast<int>(k % 64));
    }
  });
}
BENCHMARK(BM_Churn)->Arg(1000)->Arg(10000);

// Each iteration kills one target's (or id's) tween and makes it again. The
// tweens are paused, so the passes that recycle the killed slots stay cheap.
template <class Kill>
void kill_and_remake(benchmark::State& state, Kill kill) {
  constexpr int kCount = 10000;
  constexpr int kItersPerPass = 64;
  Rig rig(kCount);
  const auto make = [&rig](std::size_t k) {
    tw::local_move_x(rig.transforms[k], 3, 1).id(static_cast<int>(k)).pause();
  };
  for (std::size_t k = 0; k < kCount; ++k) make(k);
  rig.tweens.update();
  int i = 0;
  const auto iteration = [&] {
    const auto k = static_cast<std::size_t>(i++ % kCount);
    benchmark::DoNotOptimize(kill(rig, k));
    make(k);
    if (i % kItersPerPass == 0) rig.tweens.update();
  };
  for (int w = 0; w < kItersPerPass * 4; ++w) iteration();
  const bench::AllocationMeter allocations;
  for (auto _ : state) iteration();
  allocations.report(state);
}

void BM_KillByTarget(benchmark::State& state) {
  kill_and_remake(state, [](Rig& rig, std::size_t k) { return tw::kill_target(rig.transforms[k]); });
}
BENCHMARK(BM_KillByTarget);

void BM_KillById(benchmark::State& state) {
  kill_and_remake(state, [](Rig&, std::size_t k) { return tw::kill_id(static_cast<int>(k)); });
}
BENCHMARK(BM_KillById);

// Endless 1 s float tweens with OutQuad, each writing one float per pass.
void BM_UpdateFloat(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Rig rig(0);
  std::vector<float> values(static_cast<std::size_t>(n));
  for (float& value : values) {
    tw::virtual_float(0, 1, 1, [&value](float v) { value = v; }).ease(tw::Ease::OutQuad).loops(-1);
  }
  run_passes(state, rig, n, [] {});
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_UpdateFloat)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_PeerTweeny(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(n);
  std::vector<tweeny::tween<float>> peers;
  peers.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    peers.push_back(tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut));
  }
  const auto pass = [&] {
    for (std::size_t i = 0; i < n; ++i) {
      values[i] = peers[i].step(kDt);
      if (peers[i].progress() >= 1.0f) peers[i].seek(0.0f);
    }
  };
  for (int i = 0; i < kWarmUpPasses; ++i) pass();
  const bench::AllocationMeter allocations;
  for (auto _ : state) pass();
  report(state, static_cast<double>(n), allocations);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_PeerTweeny)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
