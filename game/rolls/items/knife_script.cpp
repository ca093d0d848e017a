/*
 * Cuts the roll in a loop of tweens and animation callbacks: CutAction() moves the knife to the
 * current mask, AtCut() plays the cut, and OnComplete() puts the piece aside, advances the index
 * and calls CutAction() again. The last part needs no cut of its own, so N parts take N - 1 cuts.
 * During a cut update() pulls the mask down with m_ControlPosition. ReturnKnife() ends the loop
 * and starts the plate step once the knife is back.
 */
#include "game/rolls/items/knife_script.hpp"

#include "engine/core/scene_object.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/roll_part_script.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "skeleton/skeleton_data.hpp"
#include "tween/tw.hpp"

namespace Roles {

namespace {

// Returns an empty reference when there is no such child. start() dereferences the result at once,
// so each part needs its roll, mask and mask1 children.
engine::Ref<engine::Transform> Child(const RollPartScript& piece, std::string_view name) {
  engine::Transform* child = piece.transform().find(name);
  return child == nullptr ? engine::Ref<engine::Transform>{} : child->ref_as<engine::Transform>();
}

}  // namespace

engine::Ref<engine::Transform> KnifeScript::Self() { return transform().ref_as<engine::Transform>(); }

void KnifeScript::start() {
  if (!m_KnifeSkeletonAnimation) {
    m_KnifeSkeletonAnimation = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  }
  m_KnifeSkeletonAnimation->initialize();
  engine::skeleton::AnimationState& state = *m_KnifeSkeletonAnimation->state();
  state.complete.add(
      engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(this, &KnifeScript::OnComplete, life_token()));
  state.event.add(engine::Delegate<void(engine::skeleton::TrackEntry&, const engine::skeleton::EventKey&)>::member(
      this, &KnifeScript::OnEvent, life_token()));
  // Each list gets one entry per part, so a single index fits them all. Roll positions are stored
  // local to their parent, the others in world space.
  for (const engine::Ref<RollPartScript>& piece : m_Part) {
    m_Roll.push_back(Child(*piece, "roll"));
    m_MaskForKnife.push_back(Child(*piece, "mask"));
    m_MaskForRoll.push_back(Child(*piece, "mask1"));
    m_RollStartPosition.push_back(m_Roll.back()->local_position());
    m_MaskForKnifeStartPosition.push_back(m_MaskForKnife.back()->position());
    m_MaskForRollStartPosition.push_back(m_MaskForRoll.back()->position());
    m_PartStartPosition.push_back(piece->transform().position());
    m_Roll.back()->object().set_active(false);
  }
  if (!m_Part.empty()) {
    if (engine::Transform* parent = m_Part.front()->transform().parent()) parent->object().set_active(false);
  }
  m_KnifeRenderer = m_KnifeSkeletonAnimation;
  m_KnifeRenderer->sorting_order = kStartOrder;
  m_KnifeOrder = kStartOrder;
  m_StartPosition = m_KnifeSkeletonAnimation->transform().position();
}

void KnifeScript::Activate() {
  isActive = true;
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 at = transform().position();
  Rolls::PlayHint({Rolls::HintStep(Tutorial::FingerAnimations::Tap, at), Rolls::HintStep(Tutorial::FingerAnimations::Tap, at),
                   Rolls::HintStep(Tutorial::FingerAnimations::Tap, at)});
}

// Both flags change here, so further taps are ignored while the knife works through the parts by
// itself.
void KnifeScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isActive = false;
  isDown = true;
  index = 0;
  CutAction();
}

void KnifeScript::CutAction() {
  Rolls::StopHint();
  const engine::Vector3 mask = Rolls::At(m_MaskForKnife, index)->position();
  // A mask at (1, 0) sends the knife to (0.584, -0.2).
  position = engine::Vector2{mask.x, mask.y} + kCutOffset;
  Rolls::MoveTagged(Self(), {position.x, position.y, 0}, moveTime).on_complete([self = ref_as<KnifeScript>()] {
    if (self) self->AtCut();
  });
  // Only the first cut turns the knife and shows its own mask1; the later pieces get theirs from
  // OnComplete().
  if (index != 0) return;
  Rolls::At(m_MaskForRoll, 0)->object().set_active(true);
  Play("Turn");
  Rolls::Tagged(engine::tw::rotate(m_KnifeSkeletonAnimation->transform().ref_as<engine::Transform>(), {0, kTurnY, 0},
                                   kTurnTime));
  // The first move was already started with the full 0.5, so the saving affects only the later
  // ones, which take 0.2.
  moveTime -= kFirstCutSaving;
}

void KnifeScript::AtCut() {
  Play("Cut");
  Rolls::At(m_Roll, index)->object().set_active(true);
}

void KnifeScript::update() {
  if (!isCut) return;
  const engine::Ref<engine::Transform>& mask = Rolls::At(m_MaskForKnife, index);
  const engine::Vector3 p = mask->position();
  const float control = m_ControlPosition->position().y;
  // The mask only ever goes down. From a height of 0.5, a control point at 0.3 pulls it to 0.3,
  // and a control point back at 0.6 leaves it there.
  mask->set_position({p.x, p.y > control ? control : p.y, 0});
  if (control < kCutEnd) isCut = false;
}

void KnifeScript::OnEvent(engine::skeleton::TrackEntry& /*entry*/, const engine::skeleton::EventKey& key) {
  if (key.data == nullptr) return;
  if (key.data->name == "CutEvent1") {
    isCut = true;
    // The drops add up: the order goes from 41 to 39 and then to 37 as the event comes again.
    m_KnifeRenderer->sorting_order -= kCutOrderDrop;
  } else if (key.data->name == "CutEvent2") {
    KWO::AudioController::PlaySound("fx-15");
  }
}

void KnifeScript::OnComplete(engine::skeleton::TrackEntry& entry) {
  // Turn and Idle play on the same track, and their completion must not advance the index.
  if (entry.animation_name() != "Cut") return;
  isCut = false;
  // Has to come before the increment, since it is the piece just cut that moves away.
  PieceAside(index);
  ++index;
  Rolls::At(m_MaskForRoll, index)->object().set_active(true);
  Rolls::At(m_Roll, index)->object().set_active(true);
  // With 6 parts, indexes 1 to 4 go on to another cut; at 5 the last part is only moved to its
  // place.
  if (index < static_cast<int>(m_Part.size()) - 1) {
    CutAction();
    return;
  }
  Rolls::MoveTagged(Rolls::At(m_Part, index)->transform().ref_as<engine::Transform>(),
                    Rolls::At(m_RollPositions, index)->position(), kPieceMove);
  Rolls::At(m_MaskForRoll, index)->object().set_active(true);
  ReturnKnife();
}

// The piece that moves lowers its orders when it lands (the one just cut).
void KnifeScript::PieceAside(int piece) {
  // The callback holds its own reference, so the right piece lowers its order even though the
  // index has moved on by then.
  const engine::Ref<RollPartScript> moved = Rolls::At(m_Part, piece);
  Rolls::MoveTagged(moved->transform().ref_as<engine::Transform>(), Rolls::At(m_RollPositions, piece)->position(),
                    kPieceMove)
      .on_complete([moved] {
        if (moved) moved->DecreaseOrder();
      });
}

void KnifeScript::ReturnKnife() {
  const engine::Ref<engine::Transform> skeleton = m_KnifeSkeletonAnimation->transform().ref_as<engine::Transform>();
  // The plate step hangs on this move; the turn back runs beside it for the same time.
  Rolls::MoveTagged(skeleton, m_StartPosition, kReturnTime).on_complete([] {
    RolesController::Instance()->MoveRolesToPlate();
  });
  Rolls::Tagged(engine::tw::rotate(skeleton, {0, 0, 0}, kReturnTime));
  Play("Idle");
}

void KnifeScript::Play(std::string_view animation) {
  m_KnifeSkeletonAnimation->state()->set_animation(0, animation, false);
}

}  // namespace Roles
