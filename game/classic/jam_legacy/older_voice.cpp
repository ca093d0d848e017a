/*
 * Plays the older scenes' lines as effects and offers small helpers for their objects. SayThen
 * builds on Say and chains a follow-up by the clip's length.
 */
#include "game/classic/jam_legacy/older_voice.hpp"

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace older_jam {

namespace {

// Depth-first search that stops at the first match. The parent's own tag isn't looked at, and an
// object without children gives false.
bool TaggedBelow(const engine::Transform& parent, std::string_view tag) {
  for (const auto* child : parent.children()) {
    if (child->object().compare_tag(tag) || TaggedBelow(*child, tag)) return true;
  }
  return false;
}

}  // namespace

void Say(std::string_view line) { KWO::AudioController::PlaySound(line, KWO::StreamGroup::FX); }

void SayAlone(std::string_view line) {
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  Say(line);
}

void SayThen(engine::Component& owner, std::string_view line, std::function<void()> then) {
  Say(line);
  // The wait is counted from the start of the line, and the follow-up is dropped if the owner is
  // gone by then.
  classic::LaterUnscaled(owner, classic::ClipLength(line), std::move(then));
}

void DestroyObjectOf(const engine::Ref<engine::Collider2D>& collider) {
  if (collider) engine::Engine::current().destroy(collider->object());
}

bool HoldsTagged(const engine::Component& holder, std::string_view tag) { return TaggedBelow(holder.transform(), tag); }

}  // namespace older_jam
