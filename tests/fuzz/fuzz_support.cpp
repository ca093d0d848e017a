/*
 * Gives each fuzz target its engine, its way into the asset loaders and its invariant check.
 * Building a FuzzEngine asks for the configuration, which asks for the process's data folder, and
 * the first such request also registers the game's modules. The engines of one process share that
 * folder, so files written there outlast the engine that was running.
 */
#include "fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/data/asset_loaders.hpp"
#include "engine/resources/resources.hpp"
#include "registration.hpp"

namespace fuzz {

namespace {

// Registration is process-wide and happens once, before the first engine.
const std::string& process_data_folder() {
  static const std::string folder = [] {
    app::register_modules();
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern itself holds the folder's real
    // name.
    const char* made = mkdtemp(pattern.data());
    require(made != nullptr, "a temporary data folder");
    return pattern;
  }();
  return folder;
}

engine::EngineConfig fuzz_config() {
  engine::EngineConfig config;
  config.persistent_data_path = scratch_folder();
  return config;
}

}  // namespace

const std::string& scratch_folder() { return process_data_folder(); }

FuzzEngine::FuzzEngine() : engine_(fuzz_config()) {}

void FuzzEngine::step() { engine_.step(); }

std::shared_ptr<engine::Asset> load_as(FuzzEngine& fuzz, std::string_view suffix, const Input& input) {
  engine::Resources& resources = fuzz.engine().resources();
  const engine::AssetLoader* loader = resources.loaders().find_by_suffix(std::string("Fuzz/input") += suffix);
  // Comparing the suffix refuses a loader matched by a different ending, such as ".json" for
  // ".anim.json".
  require(loader != nullptr && loader->suffix == suffix, "a loader for the suffix");
  return loader->load(input.bytes(), "Fuzz/input", resources, fuzz.engine());
}

void require(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
