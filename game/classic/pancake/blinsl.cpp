/*
 * Lets the player drag pancakes off the pan one at a time and counts down those left in startblin.
 * update() picks up or moves a pancake while the pointer is held and drops it on release; the drop
 * starts wait(), which brings the next one. Whether a pancake landed well is not judged here: the
 * detectors clear the flags of dropblin and StolBlinCollider, and update() then stops play and
 * shows the lose panel. The tag "blin" marks the one pancake that can still be picked up.
 */
#include "game/classic/pancake/blinsl.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/classic/pancake/plating_detectors.hpp"
#include "game/shell/kit/text_language_local.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace {
constexpr const char* kPan = "сковорода";
constexpr const char* kPlatingScene = "BlinPlating";
}  // namespace

void blinsl::start() {
  classic::Play(scovoroda, "idle");
  NewPancake();
  auto& engine = engine::Engine::current();
  auto* pancake = engine.find_with_tag("blin");
  auto* pan = engine.find(kPan);
  if (pancake && pan) pancake->transform().set_parent(&pan->transform());
  // Both flags live in engine module state and stay false after a loss, so without this reset a
  // retry would be lost on its first update.
  dropblin::active() = true;
  StolBlinCollider::active() = true;
  if (btnnext) btnnext->set_active(false);
  startblin = countblin::count();
  if (losePanel) losePanel->set_active(false);
  classic::KeepScreenAwake();
}

void blinsl::NewPancake() { engine::instantiate(blinPrefab); }

void blinsl::update() {
  const bool playing = dropblin::active() && StolBlinCollider::active();
  if (playing) {
    if (tblin) tblin->set_text(std::to_string(startblin));
    if (startblin > 0) {
      if (classic::PointerHeld()) {
        DragOrPickUp();
      } else if (draggingItem) {
        DropItem();
      }
    }
  }
  if (startblin == 0 && btnnext) btnnext->set_active(true);
  if (!playing) {
    if (losePanel) losePanel->set_active(true);
    if (LosserText) LosserText->set_text(Assets::All_Scripts::Text_Language_local::Inst().Get_Text_StatGame(false));
    if (btnnext) btnnext->set_active(true);
  }
}

void blinsl::DragOrPickUp() {
  const auto world = classic::PointerWorld(0);
  const engine::Vector2 p{world.x, world.y};
  if (draggingItem) {
    if (draggedObject) {
      const auto at = p + touchOffset;
      draggedObject->transform().set_position({at.x, at.y, 0});
      // Held, the pancake gathers no falling speed.
      if (auto* body = draggedObject->get_component<engine::Body2D>()) body->set_velocity({0, 0});
    }
    return;
  }
  const auto hit = engine::physics_world_2d().raycast(p, p, kPickReach);
  // DropItem and the plate both change the tag, so a dropped or plated pancake can't be picked up
  // again.
  if (!hit || !hit->collider || !hit->collider->object().compare_tag("blin")) return;
  auto& pancake = hit->collider->object();
  draggingItem = true;
  draggedObject = pancake.ref();
  const auto at = pancake.transform().position();
  // Keeps the grip point: a pancake at (2, 1) taken at (1.5, 1) gives (0.5, 0), so moving the
  // pointer to (3, 2) puts it at (3.5, 2) instead of jumping to the pointer.
  touchOffset = engine::Vector2{at.x, at.y} - p;
  // The collider stays off until wait() restores it one second after the drop, so the pancake
  // can't catch on the pan.
  SetPanCollider(false);
}

void blinsl::DropItem() {
  start_routine(engine::routine(wait()));
  if (auto* pancake = engine::Engine::current().find_with_tag("blin")) pancake->set_tag("blinintarelka");
  draggingItem = false;
  // A drop counts wherever the pancake lands; a miss shows only through the loss flags.
  --startblin;
}

void blinsl::SetPanCollider(bool enabled) {
  auto* pan = engine::Engine::current().find(kPan);
  if (auto* box = pan ? pan->get_component<engine::BoxCollider2D>() : nullptr) box->set_enabled(enabled);
}

engine::Coroutine blinsl::wait() {
  const engine::Yield pause = engine::wait_seconds(kPanBackAfter);
  co_yield pause;
  SetPanCollider(true);
  // By now DropItem has lowered startblin, so it holds what is left: with 3 fried, the drops leave
  // 2, 1 and 0, and the last one spawns nothing.
  if (startblin > 0) NewPancake();
}

void blinsl::btn() {
  if (KWO::SceneLoaderBase::IsLoadingLevel()) return;
  // The button appears as soon as the last pancake is let go, while it may still fall, so the
  // flags are tested again here.
  if (dropblin::active() && StolBlinCollider::active() && startblin == 0) {
    KWO::SceneLoader::SwitchToScene(KWO::Scenes::Blin_Decor);
  }
}

void blinsl::Retry() {
  if (!KWO::SceneLoaderBase::IsLoadingLevel()) KWO::SceneLoaderBase::SwitchToScene(kPlatingScene);
}

void Cameras::update() {
  if (!camerass || !blin) return;
  const auto own = camerass->transform().position();
  // Only the height follows: x is kept and z is forced to -10.
  camerass->transform().set_position({own.x, blin->transform().position().y, -10});
}
