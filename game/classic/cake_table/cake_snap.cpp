/*
 * Decides which cake piece an object belongs to and makes it that piece's child. `Pieces` and
 * kSnapTargets are read with the same index, so their order must agree.
 */
#include "game/classic/cake_table/cake_snap.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"

namespace classic::cake {

engine::Transform* FirstPieceNear(const Pieces& pieces, engine::Vector3 at) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The first match wins, not the nearest: at 0.4 from both kusok1 and kusok2 the result is
    // kusok1. A distance equal to the radius is a miss.
    if (pieces[i] && (pieces[i]->position() - at).magnitude() < kSnapTargets[i].radius) return pieces[i];
  }
  return nullptr;
}

Pieces PiecesByName() {
  Pieces pieces{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    auto* piece = engine::Engine::current().find(kSnapTargets[i].name);
    pieces[i] = piece ? &piece->transform() : nullptr;
  }
  return pieces;
}

bool SnapOnto(const Pieces& pieces, engine::SceneObject& object) {
  auto* piece = FirstPieceNear(pieces, object.transform().position());
  if (!piece) return false;
  if (object.transform().parent() != piece) object.transform().set_parent(piece);
  return true;
}

}  // namespace classic::cake
