/*
 * Tracks which filling pieces are still free, sends a random one to the next place on each
 * accepted tap, and hands over to RolesController when the places run out. start() records the
 * pose and material of every piece, taps use the pieces up, and Init() puts them back, so start()
 * has to run first. Fish and cucumber share this flow and differ in the material a landed piece
 * gets and in the step that follows.
 */
#include "game/rolls/items/fish_and_cucumber.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace {

// Dereferences the lookup unchecked, so each piece must carry a sprite renderer.
engine::SpriteRenderer& RendererOf(const engine::Ref<engine::Transform>& piece) {
  return *piece->object().get_component<engine::SpriteRenderer>();
}

}  // namespace

void PieceHolder::start() {
  m_ListOfIndexes.clear();
  m_Selected.clear();
  m_StartPosition.clear();
  m_StartScale.clear();
  m_StartRotation.clear();
  m_StartMaterial.clear();
  m_Count = 0;
  for (int i = 0; i < static_cast<int>(m_Pieces.size()); ++i) {
    const engine::Ref<engine::Transform>& piece = Rolls::At(m_Pieces, i);
    m_ListOfIndexes.push_back(i);
    m_StartPosition.push_back(piece->position());
    m_StartScale.push_back(piece->local_scale());
    m_StartRotation.push_back(piece->rotation());
    m_StartMaterial.push_back(RendererOf(piece).shared_material());
  }
}

void PieceHolder::Activate() {
  isActive = true;
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 at = transform().position();
  Rolls::PlayHint(std::vector<std::optional<Tutorial::TutorialItem>>(
      kHintTaps, Rolls::HintStep(Tutorial::FingerAnimations::Tap, at)));
}

// Ignored while a piece is in flight: isDown stays set until Placed(), which also keeps m_Random
// valid for the erase there.
void PieceHolder::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isDown = true;
  Rolls::StopHint();
  KWO::AudioController::PlaySound("fx-1");
  m_Random = object().engine().random().range(0, static_cast<int>(m_ListOfIndexes.size()));
  // The draw is a slot in the list of free pieces, not a piece number. From {0, 1, 2, 3}, slot 1
  // gives piece 1 and leaves {0, 2, 3}, where slot 1 then means piece 2.
  const int drawn = Rolls::At(m_ListOfIndexes, m_Random);
  const engine::Ref<engine::Transform>& piece = Rolls::At(m_Pieces, drawn);
  const engine::Ref<engine::Transform>& place = Rolls::At(m_PositionToMove, m_Count);
  m_Selected.push_back(drawn);
  RendererOf(piece).sorting_order += kLiftedOrder;
  Rolls::Tagged(engine::tw::rotate(piece, place->euler_angles(), m_MoveTime));
  Rolls::Tagged(engine::tw::scale(piece, place->local_scale().x, m_MoveTime));
  // The three tweens last equally long, so the end of this one stands for all of them.
  Rolls::MoveTaggedLinear(piece, place->position(), m_MoveTime).on_complete([self = ref_as<PieceHolder>(), drawn] {
    if (self) self->Placed(drawn);
  });
}

void PieceHolder::Placed(int drawn) {
  engine::SpriteRenderer& renderer = RendererOf(Rolls::At(m_Pieces, drawn));
  renderer.sorting_order -= kLiftedOrder;
  renderer.set_shared_material(Splatter());
  m_ListOfIndexes.erase(m_ListOfIndexes.begin() + m_Random);
  ++m_Count;
  // There must be at least as many pieces as places, or the free list empties before this is
  // reached. isDown is left set here and cleared by Init().
  if (m_Count >= static_cast<int>(m_PositionToMove.size())) {
    isActive = false;
    Filled();
    return;
  }
  isDown = false;
}

void PieceHolder::EndMove() {
  start_routine(engine::routine(SwapPieces()));
  MoveBackItem();
}

engine::Coroutine PieceHolder::SwapPieces() {
  // The sprites come on before the pieces go off, so the filling does not vanish in between.
  for (const engine::Ref<engine::SpriteRenderer>& drawn : m_OnRoll) drawn->object().set_active(true);
  co_yield engine::wait_seconds(0);
  for (const engine::Ref<engine::Transform>& piece : m_Pieces) piece->object().set_active(false);
}

void PieceHolder::TurnOffOnRoll(bool on, float delay) { start_routine(engine::routine(OnRollSprites(on, delay))); }

engine::Coroutine PieceHolder::OnRollSprites(bool on, float delay) {
  // With three sprites and a delay of 0.1 they switch at about 0, 0.1 and 0.2, and the routine
  // ends at about 0.4.
  for (const engine::Ref<engine::SpriteRenderer>& drawn : m_OnRoll) {
    drawn->object().set_active(on);
    co_yield engine::wait_seconds(delay);
  }
  co_yield engine::wait_seconds(delay);
}

// Goes by m_Selected, so pieces that were not drawn stay visible, while SwapPieces() hides them
// all.
void PieceHolder::Hide() {
  for (const int placed : m_Selected) Rolls::At(m_Pieces, placed)->object().set_active(false);
}

void PieceHolder::Init() {
  m_ListOfIndexes.clear();
  m_Selected.clear();
  m_Count = 0;
  isDown = false;
  for (int i = 0; i < static_cast<int>(m_Pieces.size()); ++i) {
    const engine::Ref<engine::Transform>& piece = Rolls::At(m_Pieces, i);
    m_ListOfIndexes.push_back(i);
    piece->object().set_active(true);
    piece->set_position_and_rotation(Rolls::At(m_StartPosition, i), Rolls::At(m_StartRotation, i));
    piece->set_local_scale(Rolls::At(m_StartScale, i));
    RendererOf(piece).set_shared_material(Rolls::At(m_StartMaterial, i));
  }
}

std::shared_ptr<engine::Material> FishScript::Splatter() const { return DataScript::Instance()->m_Splatter; }

void FishScript::Filled() { RolesController::Instance()->TakeCucumber(); }

void CucumberScript::Filled() { RolesController::Instance()->TurnOffBambuk(); }
