/*
 * Maps sorting layer names to indices and back, where the index is the drawing order. Lookups scan
 * the list from the front.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

void SortingLayers::set_layers(std::vector<std::string> names_after_default) {
  names_.assign(1, "Default");
  for (std::string& name : names_after_default) {
    // Skipping a listed "Default" keeps it at index 0 alone: Back, Default, Front become Default
    // 0, Back 1, Front 2.
    if (name != "Default") names_.push_back(std::move(name));
  }
}

std::string_view SortingLayers::name_of(int id) const {
  return id >= 0 && id < count() ? std::string_view(names_[static_cast<std::size_t>(id)]) : std::string_view();
}

bool SortingLayers::contains(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

int SortingLayers::id_of(std::string_view name) {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<int>(found - names_.begin());
  // The insert succeeds once per name, which limits the warnings. set_layers() does not reset
  // this.
  if (warned_.emplace(name).second) {
    log_warning(fmt::format("Sorting layer '{}' does not exist; using 'Default'", name));
  }
  return 0;
}

}  // namespace engine
