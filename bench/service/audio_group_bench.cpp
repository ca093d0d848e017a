/*
 * Times how fast one audio group can hand out a stream, start a silent clip on it and stop it
 * again, with the service core installed and one engine frame run beforehand.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/core/startup/startup_hooks.hpp"

namespace {

// 1000 start/stop cycles on one group: the pool keeps reusing one stream.
void BM_AudioGroupStartStopCycles(benchmark::State& state) {
  engine::Engine engine;
  const KWO::StartupHookTable hooks;
  KWO::InstallServiceCore(engine, hooks);
  engine.step();
  KWO::Audio::AudioStreamContainer group(KWO::AudioGroupSettings{}, "FX");
  const KWO::Audio::AudioHandler request({engine::make_silence("tick", 0.1, 48000, 1)});
  // Built once outside the loop, so generating the clip's 4,800 samples (0.1 s at 48,000 Hz) is
  // not timed.
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const auto stream = group.GetEmpty();
      stream->Play(request, true);
      stream->Stop();
    }
  }
  benchmark::DoNotOptimize(group.Elements().size());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AudioGroupStartStopCycles);

}  // namespace
