/*
 * Collects the pointer's path into line renderers, one per stroke, and tests the collected path
 * for crossings. SetUpLine comes first, then BeginStroke on a press and AddPointerPoint while it
 * lasts. The renderers get points in their holder's space, while pointsList and seen_ hold world
 * points across strokes.
 */
#include "game/classic/lines/finger_line.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "game/classic/kit/pointer.hpp"

// Each coordinate has its own factor, so points with x and y swapped usually hash apart; equality
// is still decided on the bits.
std::size_t FingerLine::ExactHash::operator()(const ExactBits& bits) const {
  return (static_cast<std::size_t>(bits.x) * 73856093U) ^ (static_cast<std::size_t>(bits.y) * 19349663U) ^
         (static_cast<std::size_t>(bits.z) * 83492791U);
}

void FingerLine::SetUpLine(int sorting_order) {
  sorting_order_ = sorting_order;
  isMousePressed = false;
  pointsList.clear();
  line = NewRenderer().ref_as<engine::LineRenderer>();
}

engine::LineRenderer& FingerLine::NewRenderer() {
  // strokes_ is empty only for the first renderer, which goes on this object; each later one gets
  // a child of its own. The push_back below is what switches this choice.
  auto& holder = strokes_.empty() ? object() : engine::Engine::current().create_object("Stroke", &transform());
  auto& renderer = holder.add_component<engine::LineRenderer>();
  renderer.set_shared_material(std::make_shared<engine::Material>(engine::render::ShaderKind::Premultiplied));
  renderer.set_position_count(0);
  renderer.start_width = renderer.end_width = kWidth;
  // Local to the stroke's holder, so the line stays on the dish when the dish is carried away.
  renderer.use_world_space = false;
  renderer.sorting_order = sorting_order_;
  strokes_.push_back(renderer.ref_as<engine::LineRenderer>());
  return renderer;
}

float FingerLine::DistanceTo(const engine::SceneObject& target) {
  auto* camera = engine::Camera::main_camera();
  // Without a camera the result is 0, which callers comparing against a reach take as being within
  // it.
  if (!camera) return 0;
  if (camera->transform().position().z != kCameraZ && !warned_camera_) {
    warned_camera_ = true;
    engine::log_warning("FingerLine: the finger distance needs the main camera at z -10");
  }
  const auto at = target.transform().position();
  // With both points at the camera's z this is a flat distance: offsets of 0.3 and 0.4 give 0.5.
  return (classic::PointerWorld(0) - engine::Vector3{at.x, at.y, kCameraZ}).magnitude();
}

void FingerLine::SetColours(engine::Color colour) {
  if (!line) return;
  line->start_color = colour;
  line->end_color = colour;
}

void FingerLine::BeginStroke(engine::Color colour) {
  isMousePressed = true;
  // The first stroke draws on the renderer set up with the line; later ones on new ones.
  if (line && line->position_count() > 0) line = NewRenderer().ref_as<engine::LineRenderer>();
  if (line) line->set_position_count(0);
  SetColours(colour);
}

void FingerLine::AddPointerPoint(engine::Color colour) {
  const auto world = classic::PointerWorld(0);
  const engine::Vector3 point{world.x, world.y, 0};
  mousePos = point;
  const ExactBits bits{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                       std::bit_cast<std::uint32_t>(point.z)};
  // Only a bit-identical point is dropped, as when the finger rests. Since seen_ spans strokes, a
  // point already used by an earlier stroke is dropped too.
  if (!seen_.insert(bits).second) return;
  pointsList.push_back(point);
  if (!line) return;
  const auto count = line->position_count() + 1;
  // The count grows before the write because the index must exist: with 4 points it becomes 5 and
  // the new point goes to index 4.
  line->set_position_count(count);
  line->set_position(count - 1, line->transform().inverse_transform_point(point));
  SetColours(colour);
}

bool FingerLine::isLinesIntersect(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1, engine::Vector3 b2) {
  const auto same = [](engine::Vector3 p, engine::Vector3 q) { return p.x == q.x && p.y == q.y; };
  if (same(a1, b1) || same(a1, b2) || same(a2, b1) || same(a2, b2)) return false;
  // Boxes are compared, not the lines: (0,0)-(2,2) and (1,0)-(2,0.5) count as meeting although
  // they do not cross.
  const bool x_overlap = std::max(a1.x, a2.x) >= std::min(b1.x, b2.x) && std::max(b1.x, b2.x) >= std::min(a1.x, a2.x);
  const bool y_overlap = std::max(a1.y, a2.y) >= std::min(b1.y, b2.y) && std::max(b1.y, b2.y) >= std::min(a1.y, a2.y);
  return x_overlap && y_overlap;
}

bool FingerLine::isLineCollide() const {
  const auto n = pointsList.size();
  if (n < 3) return false;
  const auto& newest_from = pointsList[n - 2];
  const auto& newest_to = pointsList[n - 1];
  // With n = 5 the newest segment is 3-4 and i runs from 0 to 2; segment 2-3 shares point 3 and so
  // never counts.
  for (std::size_t i = 0; i + 3 <= n; ++i) {
    if (isLinesIntersect(newest_from, newest_to, pointsList[i], pointsList[i + 1])) return true;
  }
  return false;
}
