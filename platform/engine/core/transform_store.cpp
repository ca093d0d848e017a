/*
 * Serves each new transform from the list of freed slots first, then from the next unused slot of
 * the last chunk.
 */
#include "engine/core/transform_store.hpp"

#include <new>

namespace engine {

void ComponentDeleter::operator()(Component* component) const noexcept {
  if (store) {
    store->destroy(static_cast<Transform&>(*component));
  } else {
    delete component;
  }
}

TransformPtr TransformStore::make() {
  Slot* slot = take_slot();
  Transform* made = nullptr;
  try {
    made = ::new (slot->bytes) Transform();
  } catch (...) {
    give_back(slot);
    throw;
  }
  return TransformPtr(made, ComponentDeleter(*this));
}

void TransformStore::destroy(Transform& transform) noexcept {
  // The destructor must run first, because give_back() writes the list link over the same bytes.
  transform.~Transform();
  give_back(reinterpret_cast<Slot*>(&transform));
}

void TransformStore::give_back(Slot* slot) noexcept {
  slot->next_free = free_;
  free_ = slot;
}

TransformStore::Slot* TransformStore::take_slot() {
  if (free_) {
    Slot* slot = free_;
    free_ = slot->next_free;
    return slot;
  }
  // The counter starts at kChunkSlots, so the first call allocates a chunk too.
  if (used_in_last_ == kChunkSlots) {
    chunks_.push_back(std::make_unique_for_overwrite<Slot[]>(kChunkSlots));
    used_in_last_ = 0;
  }
  return &chunks_.back()[used_in_last_++];
}

}  // namespace engine
