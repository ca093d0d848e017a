#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/burrito/corn/grain_search.hpp"

namespace {

constexpr int kSize = 1024;
constexpr int kCell = 16;

// The corn cob's grain search over a generated 1024 x 1024 cob: an opaque cob
// inside transparent surroundings (the fill that is dropped), with a closed
// 10 x 6 hole in every 16 x 16 cell of its middle.
void BM_FindAllGrain(benchmark::State& state) {
  std::vector<std::uint8_t> cob(static_cast<std::size_t>(kSize) * kSize * 4, 0);
  for (int y = kSize / 8; y < kSize * 7 / 8; ++y) {
    for (int x = kSize / 8; x < kSize * 7 / 8; ++x) {
      const bool hole = x % kCell >= 3 && x % kCell < 13 && y % kCell >= 5 && y % kCell < 11;
      cob[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4 + 3] = hole ? 0 : 255;
    }
  }
  std::vector<std::uint8_t> result(cob.size());
  for (auto _ : state) {
    std::fill(result.begin(), result.end(), std::uint8_t{0});
    const PaintingSpriteNamespace::GrainMap map = PaintingSpriteNamespace::FindAllGrain(cob, result, kSize, kSize);
    benchmark::DoNotOptimize(map.grains.size());
  }
}
BENCHMARK(BM_FindAllGrain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
