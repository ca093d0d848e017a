/*
 * Starts, queues and times animations for cutscene routines. Set and Add return an entry that
 * feeds UntilComplete or Duration, and a null entry passes through that chain, so callers need no
 * checks of their own.
 */
#include "game/pizza/scenes/character_tracks.hpp"

#include <memory>

namespace CharacterTracks {

namespace {

engine::skeleton::AnimationState* StateOf(const engine::Ref<engine::skeleton::SkeletonAnimation>& skeleton) {
  if (!skeleton) return nullptr;
  skeleton->initialize();
  return skeleton->state();
}

}  // namespace

engine::skeleton::TrackEntryPtr Set(const engine::Ref<engine::skeleton::SkeletonAnimation>& skeleton,
                                    std::string_view name, bool loop) {
  auto* state = StateOf(skeleton);
  return state ? state->set_animation(0, name, loop) : nullptr;
}

engine::skeleton::TrackEntryPtr Add(const engine::Ref<engine::skeleton::SkeletonAnimation>& skeleton,
                                    std::string_view name, bool loop, float delay) {
  auto* state = StateOf(skeleton);
  return state ? state->add_animation(0, name, loop, delay) : nullptr;
}

engine::Yield UntilComplete(const engine::skeleton::TrackEntryPtr& entry) {
  if (!entry) return engine::next_frame();
  // The flag is shared because the listeners and the wait condition outlive this call.
  auto completed = std::make_shared<bool>(false);
  auto mark = [completed](engine::skeleton::TrackEntry&) { *completed = true; };
  entry->complete.add(mark);
  // An entry that is replaced before its first loop end may never complete; without this listener
  // the waiting routine would hang.
  entry->end.add(mark);
  return engine::wait_until([completed] { return *completed; });
}

float Duration(const engine::skeleton::TrackEntryPtr& entry) { return entry ? entry->duration() : 0.0f; }

}  // namespace CharacterTracks
