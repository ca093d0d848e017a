/*
 * Lets the child drag decoration pieces onto the cake and then hands the cake over. Each frame,
 * update either picks or moves a piece while the pointer is held, or drops the held piece once it
 * is released. A drop near "verh" fixes the piece in place, and any other drop sends it back to
 * `startpos`. The closing button works once per start, through `Isactive`.
 */
#include "game/classic/cake_table/dragtorting.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/cake_table/cake_snap.hpp"
#include "game/classic/eating/dish_hand_over.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace {

constexpr const char* kHandOverLine = "qz-64";

void HandOverCake() { classic::HandOverDish(&EatingController::State::torts); }

}  // namespace

void dragtorting::start() {
  // The flag is shared with stolblin and is cleared first, because update destroys this object as
  // soon as it is true.
  stolblin::dest() = false;
  sort = kFirstSort;
  ukr = 0;
  Isactive = true;
  classic::KeepScreenAwake();
}

void dragtorting::update() {
  // True on every frame while exactly three pieces have been placed; a fourth one ends the
  // requests.
  if (ukr == kPiecesForBanner) {
    if (auto banner = KWO::BannerHandler::instance()) banner->ShowBanner();
  }
  if (classic::PointerHeld()) {
    PickOrMove();
  } else if (draggingItem) {
    Drop();
  }
  if (stolblin::dest()) engine::Engine::current().destroy(object());
}

// The first held frame that hits a collider picks the piece, and the later ones move it. During a
// pause neither happens, yet releasing the pointer still drops the piece.
void dragtorting::PickOrMove() {
  if (KWO::PauseManager::pauseState()) return;
  const auto world = classic::PointerWorld(0);
  const engine::Vector3 p{world.x, world.y, 0};
  if (draggingItem) {
    // The piece can be destroyed while it is held, so the drag ends here instead of using an empty
    // ref.
    if (!draggedObject) {
      draggingItem = false;
      return;
    }
    draggedObject->transform().set_position(p + touchOffset);
    // `sort` grows with each moved frame, 9999, 10000 and so on, so the piece moved last is drawn
    // above those moved before it.
    if (auto* sprite = draggedObject->get_component<engine::SpriteRenderer>()) sprite->sorting_order = sort;
    ++sort;
    return;
  }
  const engine::Vector2 at{p.x, p.y};
  const auto hit = engine::physics_world_2d().raycast(at, at, kPickReach);
  if (!hit || !hit->collider) return;
  auto& piece = hit->collider->object();
  draggedObject = piece.ref();
  draggingItem = true;
  startpos = piece.transform().position();
  // Keeps the grabbed spot under the finger. A piece at x 2 picked at x 1.5 has offset 0.5, so
  // moving the pointer to 3 puts it at 3.5. As `p` has z 0, the offset also keeps the piece's
  // depth.
  touchOffset = startpos - p;
}

void dragtorting::Drop() {
  draggingItem = false;
  auto piece = draggedObject;
  draggedObject = {};
  if (!piece) return;
  auto& engine = engine::Engine::current();
  auto* top = engine.find("verh");
  // A distance of exactly kTopReach already sends the piece back, and so does a scene without
  // "verh".
  if (!top || (piece->transform().position() - top->transform().position()).magnitude() >= kTopReach) {
    piece->transform().set_position(startpos);
    return;
  }
  // The piece counts as placed even when no cake piece is near enough; only the sound depends on
  // the snap.
  ++ukr;
  if (classic::cake::SnapOnto(classic::cake::PiecesByName(), *piece)) {
    KWO::AudioController::PlaySound("decor", KWO::StreamGroup::FX);
  }
  // Without its box the pick ray has nothing of that box to hit, so the placed piece stays where
  // it is.
  if (auto* box = piece->get_component<engine::BoxCollider2D>()) engine.destroy(*box);
  if (auto* drag = piece->get_component<DragAndDropIngridient>()) engine.destroy(*drag);
}

void dragtorting::nexting1() {
  if (!Isactive) return;
  Isactive = false;
  if (classic::FxMuted()) {
    HandOverCake();
    return;
  }
  classic::PlayLineOn(AudioLangSource, kHandOverLine);
  // The delay is the length of the same line, so the hand-over comes as the line ends.
  classic::Later(*this, classic::ClipLength(kHandOverLine), HandOverCake);
}

engine::Coroutine dragtorting::wait() {
  const engine::Yield line = engine::wait_seconds(classic::ClipLength("qz-35"));
  co_yield line;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::CookBook);
}
