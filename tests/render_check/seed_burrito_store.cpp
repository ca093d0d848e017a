#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/preference_store.hpp"
#include "game/burrito/scene/burrito_progress.hpp"

// Writes a burrito progress into a fresh data folder's preference store, as a
// run that got that far leaves it: seed_burrito_store DATA_DIR STATE.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: seed_burrito_store DATA_DIR STATE\n");
    return 2;
  }
  std::filesystem::remove_all(argv[1]);
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "data";
  std::filesystem::create_directories(folder);
  engine::PreferenceStore prefs((folder / "prefs.sqlite3").string());
  prefs.set_int(Cooking::kProgressKey, std::atoi(argv[2]));
  return prefs.save() ? 0 : 1;
}
