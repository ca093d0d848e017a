/*
 * Plays the clips of the canning props and returns their lengths in seconds, which the controller
 * waits out. Spoon::PourJam also starts a routine on the spoon, which waits for the clip's event
 * through next and only then fills the jar. A missing animator gives length 0, so the controller's
 * wait is empty.
 */
#include "game/classic/jam/canning/canning_parts.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/utils/utils.hpp"

namespace JamRecipe::Canning {

namespace {

float PlayClip(const engine::Ref<engine::Animator>& animator, const std::string& state) {
  if (!animator) return 0;
  animator->play(state);
  return KWO::Utils::GetClipLength(*animator, state);
}

}  // namespace

void Jar::awake() {
  isEmpty = true;
  if (auto* own = object().get_component<engine::SpriteRenderer>()) sortingLayer = std::string(own->sorting_layer_name());
  if (!HasValidIndex()) {
    engine::log_error(object().name() + ": jar index " + std::to_string(index) + " is outside 0 to 3; the jar takes no taps");
  }
}

float Jar::AddJam() {
  if (bc2d) bc2d->set_enabled(false);
  return PlayClip(jam, jamSize);
}

void Cap::awake() { onJar = false; }

float Cap::CloseJar() {
  onJar = true;
  if (bc2d) bc2d->set_enabled(false);
  return PlayClip(animator, upBank);
}

void Spoon::awake() { next = false; }

float Spoon::PourJam(Jar& jar) {
  // at() throws for an index without an entry; OnTouchStarted filters with HasValidIndex first.
  const auto& clip = jamAnimation.at(jar.index);
  start_routine(engine::routine(PourJamroutine(jar.ref_as<Jar>())));
  return animator ? KWO::Utils::GetClipLength(*animator, clip) : 0;
}

engine::Coroutine Spoon::PourJamroutine(engine::Ref<Jar> jar) {
  SetSortingLayer(*jar);
  if (animator) animator->play(jamAnimation.at(jar->index));
  co_yield engine::wait_until([this] { return next; });
  KWO::AudioController::PlaySound("spill 1", KWO::StreamGroup::FX);
  // Cleared for the next pour, which would otherwise skip its wait and fill the jar at once.
  next = false;
  if (jar) jar->AddJam();
}

void Spoon::SetSortingLayer(const Jar& jar) {
  for (std::size_t i = 0; i < sr.size() && i < kLayeredRenderers; ++i) {
    if (sr[i]) sr[i]->set_sorting_layer_name(jar.sortingLayer);
  }
}

}  // namespace JamRecipe::Canning
