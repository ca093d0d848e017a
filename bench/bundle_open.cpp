// Content bundles: opening a 100-asset bundle (60 WAV clips of 0.5-3 s, 30
// PNG sprites of 64 x 64, 10 texts) from a temporary folder, reading its
// blobs, decoding its assets, and a download-cache lookup.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/cpu_image.hpp"
#include "engine/assets/png_codec.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/audio/wav_writer.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_writer.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/web/download_cache.hpp"

namespace {

using engine::BundleAssetType;

// The bundle file in a temporary folder that lives as long as the process.
class BenchBundle {
 public:
  BenchBundle() {
    // mkdtemp() overwrites the six X's in place with a unique suffix, so the pattern has to be a
    // writable string. The benchmarks cannot run without the folder, so a failure ends the
    // process.
    std::string pattern = (std::filesystem::temp_directory_path() / "bundle-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    path_ = engine::fs::join(folder_, "bench.bundle");
    engine::fs::write_bytes(path_, make_bundle());
  }
  ~BenchBundle() {
    // The overload with an error code reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchBundle(const BenchBundle&) = delete;
  BenchBundle& operator=(const BenchBundle&) = delete;

  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }

 private:
  // Builds the bundle in memory. Every asset name carries its kind and index, so names stay unique
  // across the 100 entries.
  static std::vector<std::uint8_t> make_bundle() {
    engine::BundleWriter writer("bench");
    for (int i = 0; i < 60; ++i) {
      // Lengths rise evenly from 0.5 s at i = 0 to 0.5 + 2.5 = 3 s at i = 59.
      const double seconds = 0.5 + 2.5 * i / 59.0;
      auto clip = engine::make_tone(fmt::format("clip-{}", i), seconds, 220 + 10 * i, 22050, 1, 0.5f);
      writer.add(BundleAssetType::Clip, clip->name(), "wav", engine::encode_wav(*clip));
    }
    for (int i = 0; i < 30; ++i) {
      // The largest value is 29 * 8 = 232, which still fits in a byte.
      const auto shade = static_cast<std::uint8_t>(i * 8);
      writer.add({.name = fmt::format("sprite-{}", i), .type = BundleAssetType::Sprite, .codec = "png"},
                 engine::encode_png(engine::CpuImage::filled(64, 64, {shade, 128, 64, 255})));
    }
    for (int i = 0; i < 10; ++i) {
      const std::string text = fmt::format("Text number {} of the kitchen's help pages.", i);
      writer.add(BundleAssetType::Text, fmt::format("text-{}", i), "utf8", {text.begin(), text.end()});
    }
    return writer.finish();
  }

  std::string folder_;
  std::string path_;
};

// The first call writes the file and later calls share it. The static is destroyed at normal
// process exit, and that removes the folder.
const BenchBundle& bench_bundle() {
  static const BenchBundle bundle;
  return bundle;
}

// The path is fetched before the loop, so creating the bundle is not part of the measured time.
void BM_Open(benchmark::State& state) {
  const std::string& path = bench_bundle().path();
  for (auto _ : state) {
    std::string error;
    auto file = engine::BundleFile::open(path, error);
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// Opens the file again in each iteration, so the figure includes the cost of BM_Open. The blobs
// are read but not decoded.
void BM_OpenAndReadAllBlobs(benchmark::State& state) {
  const std::string& path = bench_bundle().path();
  for (auto _ : state) {
    std::string error;
    auto file = engine::BundleFile::open(path, error);
    for (const auto& entry : file->entries()) {
      auto bytes = file->read(entry, error);
      benchmark::DoNotOptimize(bytes);
    }
  }
}
BENCHMARK(BM_OpenAndReadAllBlobs)->Unit(benchmark::kMillisecond);

// Goes one step further than reading blobs: each entry is loaded as an asset of its own type. The
// engine is built once, outside the timing.
void BM_OpenAndLoadAllAssets(benchmark::State& state) {
  engine::Engine engine;
  const std::string& path = bench_bundle().path();
  for (auto _ : state) {
    auto bundle = engine::Bundle::load_from_file(engine, path);
    for (const auto& entry : bundle->entries()) {
      auto asset = bundle->load_named(entry.name, entry.type);
      benchmark::DoNotOptimize(asset);
    }
    // Unloading happens inside the timed loop, so its cost counts too, and each iteration starts
    // by loading the bundle again.
    bundle->unload(true);
  }
}
BENCHMARK(BM_OpenAndLoadAllAssets)->Unit(benchmark::kMillisecond);

void BM_CacheLookup(benchmark::State& state) {
  // The cache sits in the freshly made temporary folder and nothing is stored in it first, so the
  // lookup being timed is a miss.
  engine::web::DownloadCache cache(engine::fs::join(bench_bundle().folder(), "BundleCache"));
  const engine::web::Hash128 version{1, 2, 3, 4};
  const std::string url = "https://cdn.example/bundles/english.locale?v=4";
  for (auto _ : state) benchmark::DoNotOptimize(cache.is_cached(url, version));
}
BENCHMARK(BM_CacheLookup);

}  // namespace

BENCHMARK_MAIN();
