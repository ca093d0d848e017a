// Preference store costs: a set alone, and a set plus the save that commits
// it (one key, and one hundred keys in one transaction).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.hpp"

namespace {

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
    store_ = std::make_unique<engine::PreferenceStore>(folder_ + "/prefs.sqlite3");
  }
  ~TempStore() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  engine::PreferenceStore& store() { return *store_; }

 private:
  std::string folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

std::vector<std::string> keys(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("key" + std::to_string(i));
  return out;
}

void BM_PrefsSet(benchmark::State& state) {
  TempStore temp;
  const auto names = keys(64);
  std::int32_t value = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    temp.store().set_int(names[i++ & 63], ++value);
  }
}
BENCHMARK(BM_PrefsSet);

void BM_PrefsSetAndSave(benchmark::State& state) {
  TempStore temp;
  const auto names = keys(static_cast<int>(state.range(0)));
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (const auto& name : names) temp.store().set_int(name, value);
    if (!temp.store().save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PrefsSetAndSave)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
