#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/component_ptr.hpp"
#include "engine/core/transform.hpp"

namespace engine {

// The plain transforms of one engine, made side by side in creation order
// in chunks, instead of each among its object's other allocations: passes
// over many objects' transforms (tweens moving them, the hierarchy marking
// them) read memory in order. A destroyed transform's slot goes to the next
// one made (the last freed first); chunks stay until the store goes, which
// must outlive every transform it made. Main thread only.
class TransformStore {
 public:
  TransformStore() = default;
  TransformStore(const TransformStore&) = delete;
  TransformStore& operator=(const TransformStore&) = delete;

  TransformPtr make();
  // Runs the transform's destructor and frees its slot.
  void destroy(Transform& transform) noexcept;

 private:
  union Slot {
    Slot* next_free;
    alignas(Transform) std::byte bytes[sizeof(Transform)];
  };
  static constexpr std::size_t kChunkSlots = 256;

  Slot* take_slot();
  void give_back(Slot* slot) noexcept;

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::size_t used_in_last_ = kChunkSlots;
  Slot* free_ = nullptr;
};

}  // namespace engine
