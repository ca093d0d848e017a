/*
 * Turns button presses into cuts through the butter block until enough pieces exist, then lets
 * them fall. Begin makes slicing live, and Slicer must then run each frame: a press arms a cut,
 * the release makes it and moves the stored lower end along x. The piece count ends the slicing,
 * drops the pieces and starts the butter animation, after which the knife rests. The rules choose
 * how presses are read and when pieces are counted.
 */
#include "game/classic/kitchen_tools/butter_slicer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/cutter/sprite_cutter.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kitchen_tools/collider_enter_pan.hpp"
#include "game/classic/kitchen_tools/knife_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/utils/utils.hpp"

namespace classic {

namespace {

void Knife(KnifeState state) {
  if (auto knife = KnifeController::inst()) knife->ChangeState(state);
}

}  // namespace

void ButterSlicer::Begin(const engine::Transform& lower_cutting_point) {
  _storedMousePosition = lower_cutting_point.position();
  Knife(KnifeState::ReadyToSlice);
  IsSlicer = true;
}

void ButterSlicer::Slicer(engine::Component& owner, const engine::Ref<engine::Animator>& butter, float step,
                          const std::function<void()>& after) {
  if (!IsSlicer) return;
  const engine::Vector3 lower_end = _storedMousePosition;
  // IsPressed lets one press arm one cut. With press_while_held a button already down when slicing
  // goes live counts as a press; otherwise a new down frame is needed.
  if (PressNow() && !IsPressed) {
    // With the lower end at (2, 1) the cut starts at (1, 2.5).
    pressmouse = lower_end + kPressOffset;
    IsPressed = true;
  }
  // In the held mode CutNow is true on every frame without a press, so IsPressed is what keeps it
  // to one cut.
  const bool cut = CutNow() && IsPressed;
  if (cut) Cut(lower_end, step);
  if (cut || rules_->count_every_frame) CheckPieces(owner, butter, after);
}

bool ButterSlicer::PressNow() const { return rules_->press_while_held ? PointerHeld() : PointerWentDown(); }

bool ButterSlicer::CutNow() const { return rules_->press_while_held ? !PointerHeld() : PointerWentUp(); }

void ButterSlicer::Cut(engine::Vector3 lower_end, float step) {
  engine::SpriteCutter(engine::Engine::current()).cut({pressmouse.x, pressmouse.y}, {lower_end.x, lower_end.y});
  if (rules_->release_fx_before_cut) KWO::AudioController::Release(KWO::StreamGroup::FX);
  KWO::AudioController::PlaySound("knife", KWO::StreamGroup::FX);
  Knife(KnifeState::Sliced);
  // Only x moves: a step of 0.5 takes a lower end of (2, 1) to (2.5, 1) for the next cut.
  _storedMousePosition.x = lower_end.x + step;
  IsPressed = false;
}

void ButterSlicer::CheckPieces(engine::Component& owner, const engine::Ref<engine::Animator>& butter,
                               const std::function<void()>& after) {
  if (engine::Engine::current().find_all_with_tag(kButterTag).size() < kPieces) return;
  // Cleared first, so the pieces are dropped and the animation started just once, even when
  // counting runs every frame.
  IsSlicer = false;
  DropPieces();
  if (!butter) return;
  butter->play(rules_->butter_animation);
  // `after` is captured by copy because the caller's function, possibly the default temporary, is
  // gone when the delay ends.
  Later(owner, KWO::Utils::GetClipLength(*butter, rules_->butter_animation), [after] {
    Knife(KnifeState::Idle);
    if (after) after();
  });
}

// The pieces hang still while they are cut (the block is kinematic); from
// here they fall under the catcher's parent.
void ButterSlicer::DropPieces() const {
  auto& engine = engine::Engine::current();
  const auto* catcher = engine.find(rules_->catcher);
  auto* new_parent = catcher ? catcher->transform().parent() : nullptr;
  for (auto* piece : engine.find_all_with_tag(kButterTag)) {
    piece->add_component<ColliderEnterPan>();
    if (catcher) piece->transform().set_parent(new_parent, true);
    // The new tag takes the piece out of later searches for uncut butter.
    piece->set_tag(kFallingTag);
    if (auto* body = piece->get_component<engine::Body2D>()) body->body_type = engine::BodyType2D::Dynamic;
  }
}

}  // namespace classic
