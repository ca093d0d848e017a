// Mixing cost per output frame (48 000 Hz stereo) for many looping voices
// with varied pitch, mono and stereo, 44 100 and 48 000 Hz clips.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/audio/mixer.hpp"

namespace {

// Takes the number of voices from the benchmark's argument and prepares them all before timing.
// Each iteration then mixes the whole set into one output buffer.
void BM_MixLoopingVoices(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  // The voices hold raw pointers into these clips' samples, so the clips must live until the
  // timing loop is over.
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::vector<engine::MixVoice> voices;
  for (std::size_t i = 0; i < count; ++i) {
    // Any four neighbouring voices cover each mix of rate and channels: 0 is mono at 44100, 1 mono
    // at 48000, 2 stereo at 44100 and 3 stereo at 48000.
    const int rate = i % 2 == 0 ? 44100 : 48000;
    const int channels = i % 4 < 2 ? 1 : 2;
    clips.push_back(engine::make_tone("tone", 2.0, 220.0 + 10.0 * static_cast<double>(i), rate, channels, 0.02f));
    const auto& pcm = *clips.back()->pcm();
    engine::MixVoice voice;
    voice.samples = pcm.samples.data();
    voice.frames = pcm.frames;
    voice.channels = channels;
    voice.rate = rate;
    voice.pitch = 0.5f + 1.5f * static_cast<float>(i % 16) / 15.0f;  // 0.5 to 2.0
    // Scatters the starting points, with the remainder keeping them inside the clip.
    voice.position = static_cast<double>(i * 997 % pcm.frames);
    voice.playing = true;
    voice.loop = true;
    voices.push_back(voice);
  }
  std::vector<float> out(static_cast<std::size_t>(engine::kOutputBufferFrames) * engine::kOutputChannels);
  const engine::MixListener listener;
  for (auto _ : state) {
    engine::mix_voices(voices, listener, out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // The flags multiply the buffer's frames by the iterations, divide by the time and invert the
  // result, which gives seconds per output frame.
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(engine::kOutputBufferFrames),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

BENCHMARK(BM_MixLoopingVoices)->Arg(1)->Arg(32)->Arg(128);

}  // namespace

BENCHMARK_MAIN();
