/*
 * Opens the pieces for tapping and deals out the plate's places from a list of free indexes.
 * Activate refills that list, so it has to run before GetPosition can give a real place.
 */
#include "game/rolls/items/plate_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/items/roll_part_script.hpp"

void PlateScript::Activate() {
  for (const engine::Ref<RollPartScript>& part : m_RollParts) part->Activate();
  indexes.clear();
  for (int i = 0; i < static_cast<int>(m_MovePositions.size()); ++i) indexes.push_back(i);
}

engine::Vector3 PlateScript::GetPosition() {
  if (indexes.empty()) {
    engine::log_warning("The plate has no free place left");
    return transform().position();
  }
  // r is a slot in the free list, not a place: with indexes {0, 2, 3} and r = 1 the place is 2,
  // and {0, 3} stays free.
  const int r = object().engine().random().range(0, static_cast<int>(indexes.size()));
  const int place = indexes[static_cast<std::size_t>(r)];
  indexes.erase(indexes.begin() + r);
  return Rolls::At(m_MovePositions, place)->position();
}
