/*
 * Keeps one slot per catching tag in engine-wide module state, so a landed piece can reach the
 * scene's counter knowing only the tag. A controller fills its slot first, and landings then add
 * to its integer.
 */
#include "game/classic/kitchen_tools/butter_landing.hpp"

#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace classic {

namespace {

struct Counter {
  std::string_view tag;
  engine::Ref<engine::Component> controller;
  int* count = nullptr;
};

struct ButterLandings {
  explicit ButterLandings(engine::Engine&) {}
  std::array<Counter, 2> counters{Counter{.tag = kBowlTag, .controller = {}, .count = nullptr},
                                  Counter{.tag = kPanTag, .controller = {}, .count = nullptr}};
};

Counter* CounterOf(std::string_view tag) {
  for (auto& counter : engine::Engine::current().module_state<ButterLandings>().counters) {
    if (counter.tag == tag) return &counter;
  }
  return nullptr;
}

}  // namespace

void CountLandingsOn(std::string_view tag, engine::Component& controller, int& counter) {
  if (auto* entry = CounterOf(tag)) {
    // The reference and the pointer are set together, and a later registration for the tag
    // replaces both.
    entry->controller = controller.ref();
    entry->count = &counter;
  }
}

bool CatchesButter(std::string_view tag) { return CounterOf(tag) != nullptr; }

void CountLanding(std::string_view tag) {
  const auto* entry = CounterOf(tag);
  // The live reference guards the pointer, which points into the controller and dangles once that
  // is gone.
  if (entry && entry->controller) ++*entry->count;
}

}  // namespace classic
