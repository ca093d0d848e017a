#pragma once

#include <array>

#include "engine/math/vector3.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The cake table's five snap targets, tested in this order: what is set on
// the cake goes under the first piece strictly nearer than its radius.
namespace classic::cake {

struct SnapTarget {
  const char* name;
  float radius;
};

inline constexpr std::array<SnapTarget, 5> kSnapTargets = {{
    {"kusok1", 0.45F},
    {"kusok2", 0.5F},
    {"kusok3", 0.5F},
    {"kusok4", 0.3F},
    {"kusok5", 0.37F},
}};

// The pieces in the table's order (null where a piece is missing).
using Pieces = std::array<engine::Transform*, kSnapTargets.size()>;

// The first piece within its radius of `at`, or null.
engine::Transform* FirstPieceNear(const Pieces& pieces, engine::Vector3 at);

// The scene's pieces found by name among active objects.
Pieces PiecesByName();

// Puts the object under the first piece near it (nothing when it already is
// there); tells whether there was one.
bool SnapOnto(const Pieces& pieces, engine::SceneObject& object);

}  // namespace classic::cake
