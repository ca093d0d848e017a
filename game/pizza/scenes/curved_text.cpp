/*
 * Bends laid-out text round a circle in two stages. On each frame update fits the text's width and
 * marks the mesh dirty if the arc has changed, then modify_mesh moves the vertices and records the
 * arc it used.
 */
#include "game/pizza/scenes/curved_text.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr float kMinimum = 0.001f;

}  // namespace

engine::Vector3 BendAlongArc(engine::Vector3 vertex, float radius, float circumference) {
  // The up vector turned by -(x / C) × 360° about z.
  const float turn = vertex.x / circumference * 2.0f * std::numbers::pi_v<float>;
  const engine::Vector3 up{std::sin(turn), std::cos(turn), 0};
  // With radius 50, a vertex at y = 0 and a quarter of the circumference to the right lands at
  // (50, -50).
  const float height = vertex.y + radius;
  return {up.x * height, up.y * height - radius, 0};
}

float CurvedText::circumference() {
  if (radius != _radius || scaleFactor != _scaleFactor) {
    _radius = radius;
    _scaleFactor = scaleFactor;
    _circumference = 2.0f * std::numbers::pi_v<float> * radius * scaleFactor;
  }
  return _circumference;
}

void CurvedText::update() {
  // Zero would give a circumference of 0, by which BendAlongArc divides.
  if (radius <= 0) radius = kMinimum;
  if (scaleFactor <= 0) scaleFactor = kMinimum;
  auto* text = object().get_component<engine::ui::Text>();
  if (text == nullptr) return;
  if (auto* rect = text->rect_transform()) {
    // Radius 0.5 and scale 100 give a circumference of about 314, so a wrapAngle of 180 makes the
    // width about 157.
    rect->set_size_delta({circumference() * wrapAngle / 360.0f, rect->size_delta().y});
  }
  if (radius != _bentRadius || scaleFactor != _bentScaleFactor || wrapAngle != _bentWrapAngle) text->set_dirty();
}

void CurvedText::modify_mesh(engine::ui::UiMesh& mesh) {
  // Recorded here and not in update, so the text keeps being marked until a rebuild has used the
  // new values.
  _bentRadius = radius;
  _bentScaleFactor = scaleFactor;
  _bentWrapAngle = wrapAngle;
  const float arcRadius = radius * scaleFactor;
  const float arcLength = circumference();
  for (auto& submesh : mesh.submeshes) {
    for (auto& vertex : submesh.vertices) vertex.position = BendAlongArc(vertex.position, arcRadius, arcLength);
  }
}
