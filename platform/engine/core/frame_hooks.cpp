#include "engine/core/frame_hooks.hpp"

#include <algorithm>

#include "engine/core/failure_boundary.hpp"

namespace engine {

FrameHooks::HookId FrameHooks::add(FramePhase phase, std::function<void()> hook) {
  const HookId id = next_id_++;
  hooks_[static_cast<std::size_t>(phase)].push_back(Hook{id, std::move(hook)});
  return id;
}

// Removal only marks the hook, so a hook may remove itself (or others) while its phase runs.
void FrameHooks::remove(HookId id) {
  for (auto& list : hooks_) {
    for (auto& hook : list) {
      if (hook.id == id) hook.removed = true;
    }
  }
}

void FrameHooks::run(FramePhase phase) {
  auto& list = hooks_[static_cast<std::size_t>(phase)];
  bool removed = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].removed) guarded_call(list[i].fn);
    removed = removed || list[i].removed;
  }
  if (removed) std::erase_if(list, [](const Hook& h) { return h.removed; });
}

}  // namespace engine
