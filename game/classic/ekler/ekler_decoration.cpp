/*
 * Lets the child glaze three eclairs in turn and then brings out the decorations. A touch on a
 * bowl leads to `Glaze`, which plays the bowl's clip for the current eclair, fades in its glaze
 * and moves `action` on. `IsGlaze`, shared through the module state, is the lock between choices:
 * a choice clears it, and `update` waits for it to be set again before it ends the glazing.
 */
#include "game/classic/ekler/ekler_decoration.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/ekler/drag_ingridient_in_ekler.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace {

// Holds what differs between the two bowls, so `Glaze` needs no branch; `bowl` is a member
// pointer, resolved on the live script.
struct Glazing {
  const char* bowl_tag;
  engine::Ref<engine::Animator> EklerDecoration::*bowl;
  const char* state_prefix;
  const char* eclair_child;
};

const Glazing& GlazingOf(EklerDecoration::Decoration decoration) {
  static const Glazing kSugar{"sugar", &EklerDecoration::sugar, "sugar_", "сахар"};
  static const Glazing kChocolate{"shocolate", &EklerDecoration::shocolate, "shoco_", "шоколад"};
  return decoration == EklerDecoration::Decoration::sugar ? kSugar : kChocolate;
}

// The glaze on the eclair turns opaque once the bowl has come over it.
void LightUp(engine::SceneObject* eclair, const char* glaze) {
  auto* found = eclair ? eclair->transform().find(glaze) : nullptr;
  auto* sprite = found ? found->object().get_component<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  // Starts after 1.3 s and takes 2 s, so the glaze is full 3.3 s after the tap.
  engine::tw::color(sprite->ref_as<engine::SpriteRenderer>(), engine::Color::white(),
                    EklerDecoration::kGlazeDuration)
      .delay(EklerDecoration::kGlazeDelay);
}

}  // namespace

EklerDecoration::State& EklerDecoration::Statics() {
  return engine::Engine::current().module_state<State>();
}

// The choice is open from the scene's first touch on.
void EklerDecoration::awake() {
  Statics().Instance = ref_as<EklerDecoration>();
  // The flag outlives this script in the engine's state and may have been left cleared.
  Statics().IsGlaze = true;
  eclairs_authored_ = classic::ListLongEnough("EklerDecoration", "Ekler", Ekler.size(), kEclairs);
}

void EklerDecoration::start() {
  // The hand-over's line follows this one rather than speaking over it.
  KWO::AudioController::PlaySound("qz-95", KWO::StreamGroup::FX).OnComplete(KWO::Action([alive = ref()] {
    if (!alive) return;
    if (auto hand_over = DragIngridientInEkler::instance()) hand_over->SayOpening();
  }));
}

void EklerDecoration::on_enable() {
  touches_.Subscribe(*this, &EklerDecoration::OnTouchStarted);
}

void EklerDecoration::on_disable() {
  touches_.Unsubscribe();
}

void EklerDecoration::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  // `action` above 3 means no eclair is left; this test also keeps the index in `Glaze` within the
  // list.
  if (!touch.picked || action > kEclairs || !Statics().IsGlaze || !eclairs_authored_) return;
  for (const Decoration decoration : {Decoration::sugar, Decoration::shocolate}) {
    if (touch.picked->tag() == GlazingOf(decoration).bowl_tag) {
      Glaze(decoration);
      return;
    }
  }
}

void EklerDecoration::Glaze(Decoration chosen) {
  const Glazing& glazing = GlazingOf(chosen);
  Statics().IsGlaze = false;
  // For the first eclair and sugar this plays "sugar_1" and lights entry 0.
  classic::Play(this->*glazing.bowl, glazing.state_prefix + std::to_string(action));
  glaze = chosen;
  LightUp(Ekler[static_cast<std::size_t>(action - 1)].get(), glazing.eclair_child);
  ++action;
}

void EklerDecoration::update() {
  // After the third choice `action` is already 4, but the flag is still cleared, so the bowls stay
  // until the last clip ends.
  if (action == kAllGlazed && Statics().IsGlaze) ShowDecorations();
}

void EklerDecoration::ShowDecorations() {
  if (ingridient) ingridient->set_active(true);
  auto& engine = object().engine();
  for (const Decoration decoration : {Decoration::sugar, Decoration::shocolate}) {
    if (auto* bowl = engine.find_with_tag(GlazingOf(decoration).bowl_tag)) bowl->set_active(false);
  }
  // Moves past the value `update` tests, so this runs once.
  action = kDecorated;
  if (auto banner = KWO::BannerHandler::instance()) banner->StartShowTimer(_bannerShowTimer);
}
