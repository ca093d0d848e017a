/*
 * Runs the cream phase of the cake table: white cream first, then roses, then the decoration
 * pieces. Each frame, update takes the pointer's hit, lets PressBags choose the active bag, and
 * then pipes with it if Squeezes allows. Pipe copies a template at the hit point and attaches the
 * copies to cake pieces through the shared snap code. `nexting` ends the phase by clearing
 * `activepena`, after which update only keeps `sort` applied and the ingredients shown.
 */
#include "game/classic/cake_table/stoltort.hpp"

#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/timing/delayed_call_handler.hpp"

namespace {

constexpr const char* kBagLine = "qz-62";
// Depth counts in `dist`, so the cake's centre is given this z before it is compared with the
// pointer.
constexpr float kCameraDepth = -10;

// Gives the renderer on the template's own root, or null when the template, its root or the
// renderer is missing.
engine::SpriteRenderer* SpriteOf(const std::shared_ptr<engine::Template>& piece) {
  auto* root = piece ? piece->root() : nullptr;
  return root ? root->get_component<engine::SpriteRenderer>() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}

void SlideBannerIn() {
  if (auto banner = KWO::BannerHandler::instance()) banner->ShowBanner();
}

}  // namespace

// Both renderers are looked up once here, since update writes to them on every frame.
void stoltort::awake() {
  cream_sprite_ = SpriteOf(kr);
  rose_sprite_ = SpriteOf(roza);
}

void stoltort::start() {
  _creamCounter = 0;
  whiteKream = true;
  // The names cross over: `starposroza` is the rest place of `sp1`, the bag moved while setting
  // roses, and `startposkrem` that of `sp2`, moved while squeezing cream.
  if (sp1) starposroza = sp1->transform().position();
  if (sp2) startposkrem = sp2->transform().position();
  classic::Play(KremAnimator, "idle");
  classic::Play(RozaAnimator, "idle");
  activroza = activkrem = activeing = false;
  activepena = true;
  sort = kFirstSort;
  if (!classic::FxMuted()) {
    classic::SayInVoice("qz-61");
    // The handle is kept so that PressBags can cancel the hint once the white bag has been
    // pressed. With effects muted neither the line nor the hint is started.
    white_finger_ = classic::Later(*this, kFingerDelay, [this] { TurnOnWhiteCreamFinger(); });
  }
  classic::KeepScreenAwake();
  classic::Later(*this, _showBannerTimer, [this] { ShowBanner(); });
}

void stoltort::update() {
  // The order is set on the templates before anything is piped, so this frame's copy is made with
  // the current `sort`.
  for (auto* sprite : {cream_sprite_, rose_sprite_}) {
    if (sprite) sprite->sorting_order = sort;
  }
  // Must stand before the `activepena` return, because `nexting` sets `activeing` and clears
  // `activepena` together.
  if (activeing) Show(ingridient, true);
  if (!activepena) return;
  if (onesp && twosp) SlideBannerIn();
  const auto pointer = classic::PointerWorld(0);
  if (tort) {
    const auto cake = tort->transform().position();
    tortpos = {cake.x, cake.y, kCameraDepth};
  }
  dist = (pointer - tortpos).magnitude();
  // Cleared every frame, so Squeezes and Pipe never work with an earlier frame's hit.
  hit_.reset();
  if (classic::PointerHeld() && !KWO::PauseManager::pauseState()) {
    mouspositin = pointer;
    hit_ = classic::PointerHit3D();
    if (hit_ && hit_->collider) PressBags(hit_->collider->object());
  }
  if (activkrem && whiteKream) {
    // The bag not in use is put back at its rest place on each frame.
    if (sp1) sp1->transform().set_position(starposroza);
    if (Squeezes()) SqueezeWhiteCream();
  }
  if (activroza && !whiteKream) {
    if (sp2) sp2->transform().set_position(startposkrem);
    if (Squeezes()) SetRose();
  }
}

// The rose bag does nothing until the white one has been pressed. After the switch `whiteKream`
// stays false until start runs again, so the white bag no longer answers.
void stoltort::PressBags(const engine::SceneObject& hit) {
  const std::string_view name = hit.name();
  if (name == "1ш" && whiteKream) {
    KWO::DelayedCallHandler::StopDelayedCall(white_finger_);
    Show(FingerWhiteCream, false);
    SayOnBag();
    classic::Play(KremAnimator, "krem");
    activroza = false;
    activkrem = true;
  }
  // This must come before the next test, which reads the flag it clears; one press on the rose bag
  // thus both ends the white cream and starts the roses.
  if (name == "ш" && activkrem) whiteKream = false;
  if (name == "ш" && !whiteKream) {
    Show(FingerRoseCream, false);
    SayOnBag();
    classic::Play(RozaAnimator, "roza");
    activroza = true;
    activkrem = false;
  }
}

void stoltort::SayOnBag() {
  if (!classic::FxMuted()) classic::SayInVoice(kBagLine);
  start_routine(engine::routine(wait()));
}

// Both animators return to idle after kBagsRest seconds, whichever bag was pressed.
engine::Coroutine stoltort::wait() {
  const engine::Yield rest = engine::wait_seconds(kBagsRest);
  co_yield rest;
  classic::Play(KremAnimator, "idle");
  classic::Play(RozaAnimator, "idle");
}

// A true result also guarantees that `hit_` holds a value, which Pipe relies on without testing. A
// `dist` of exactly kReach still counts, and objects tagged "gran" are refused.
bool stoltort::Squeezes() const {
  return classic::PointerHeld() && hit_ && hit_->collider && !KWO::PauseManager::pauseState() && dist <= kReach &&
         !hit_->collider->object().compare_tag("gran");
}

void stoltort::FollowFinger(const engine::Ref<engine::SceneObject>& bag) const {
  if (bag) bag->transform().set_position({mouspositin.x, mouspositin.y, 0});
}

void stoltort::SqueezeWhiteCream() {
  FollowFinger(sp2);
  onesp = true;
  Pipe(kr, "krem");
  ++_creamCounter;
  // Cream is piped on each squeezing frame, and the sixth blob is the first to pass the limit of 5
  // and bring up the rose hint.
  if (_creamCounter > kRoseHintAfter) Show(FingerRoseCream, true);
}

void stoltort::SetRose() {
  FollowFinger(sp1);
  // The bag follows the finger for the whole hold, but a rose is set only on the frame of the
  // press, so holding does not add more.
  if (!classic::PointerWentDown()) return;
  twosp = true;
  Pipe(roza, "roza");
}

void stoltort::Pipe(const std::shared_ptr<engine::Template>& piece, const char* tag) {
  const engine::Vector3 at{hit_->point.x, hit_->point.y, 0};
  engine::instantiate(piece, at, transform().rotation());
  if (classic::PointerWentDown()) KWO::AudioController::PlaySound("topping", KWO::StreamGroup::FX);
  // Raised after the copy is made, so the next one lies on top: the first gets 100, the second
  // 101.
  ++sort;
  const auto pieces = Pieces();
  // All active copies with the tag are tested again, not just the new one. Those already under
  // their piece keep their parent, and those near no piece are destroyed.
  for (auto* copy : engine::Engine::current().find_all_with_tag(tag)) {
    if (!classic::cake::SnapOnto(pieces, *copy)) engine::Engine::current().destroy(*copy);
  }
}

classic::cake::Pieces stoltort::Pieces() const {
  classic::cake::Pieces pieces{};
  // The order must follow kSnapTargets, as the index picks the radius: `kusok4` is at index 3 and
  // is tested with 0.3.
  const engine::Ref<engine::SceneObject>* fields[] = {&kusok1, &kusok2, &kusok3, &kusok4, &kusok5};
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i] = *fields[i] ? &(*fields[i])->transform() : nullptr;
  return pieces;
}

// Clearing `activepena` stops the piping before the bags "ш" and "1ш" are destroyed.
void stoltort::nexting() {
  Show(FingerWhiteCream, false);
  Show(FingerRoseCream, false);
  activepena = false;
  activeing = true;
  classic::Play(ryka, "ryka4");
  if (!classic::FxMuted()) classic::SayInVoice("qz-63");
  classic::DestroyNamed("ш");
  classic::DestroyNamed("1ш");
}

void stoltort::ShowBanner() {
  Show(FingerWhiteCream, false);
  Show(FingerRoseCream, false);
  SlideBannerIn();
}

void stoltort::TurnOnWhiteCreamFinger() { Show(FingerWhiteCream, true); }
