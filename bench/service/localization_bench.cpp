#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of `frames` silent frames.
void WriteWav(const fs::path& path, std::uint32_t frames) {
  const std::uint32_t data_size = frames * 2;
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + data_size);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_size);
  const std::string silence(data_size, '\0');
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// An asset root whose language-independent folder holds 500 voice clips of
// one second each.
fs::path MakeClipFolder() {
  const fs::path root = fs::temp_directory_path() / "localization_bench";
  const fs::path folder = root / "Resources/Sounds/NonLanguage";
  fs::create_directories(folder);
  for (int i = 0; i < 500; ++i) WriteWav(folder / ("qz-" + std::to_string(i) + ".wav"), 22050);
  return root;
}

// Creating the resources storage lists the folder and reads clip headers
// only; no clip is decoded.
void BM_LocalizationResourcesOver500Clips(benchmark::State& state) {
  static const fs::path root = MakeClipFolder();
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineConfig config;
    config.asset_root = root.string();
    auto engine = std::make_unique<engine::Engine>(config);
    state.ResumeTiming();
    const KWO::LocalizationResources storage;
    benchmark::DoNotOptimize(storage.nonlanguage_sounds.size());
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_LocalizationResourcesOver500Clips)->Unit(benchmark::kMillisecond);

}  // namespace
