/*
 * Drives one camera through the authored entries of _listMoveDatas. Calls that take an index look
 * it up through Entry, then pass the entry's values to Place for a jump or to Glide for a linear
 * tween. A path is a coroutine that runs MoveCameraWait for one entry after another and sleeps in
 * between. awake has to come first: it fills an unset _camera, which Place, Glide and SaveView use
 * without a null test, and it shifts the listed sizes. The Save methods work the other way, from
 * the camera into an entry or CurrentData.
 */
#include "game/shell/camera/camera_move_controller.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "game/shell/camera/camera_ortho_sizer.hpp"
#include "service/core/utils/to_text.hpp"
#include "tween/tw.hpp"

namespace KWO {

namespace {

std::string VectorText(engine::Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

void CameraMoveController::awake() {
  if (!_camera) {
    if (auto* camera = object().get_component<engine::Camera>()) _camera = camera->ref_as<engine::Camera>();
  }
  // The modifier is 0 unless the screen is narrow. With an increase of 1, an entry going from 5 to
  // 8 becomes 6 to 9 on a narrow screen and stays as authored elsewhere. The sum is stored in the
  // list itself, so later moves need no correction.
  const auto* sizer = object().get_component<Zemblo::CameraOrthoSizer>();
  if (sizer == nullptr) return;
  const float modifier = sizer->GetOrthoSizeModifier();
  for (auto& entry : _listMoveDatas) {
    entry.StartOrthoSize += modifier;
    entry.EndOrthoSize += modifier;
  }
}

// The result refers into the vector. Don't hold it across NextData, whose push_back may move the
// entries.
CameraMoveController::CameraMoveData& CameraMoveController::Entry(int index) {
  if (index < 0 || index >= static_cast<int>(_listMoveDatas.size())) {
    throw engine::IndexOutOfRangeError("Index was outside the bounds of the camera keyframes: " +
                                       std::to_string(index));
  }
  return _listMoveDatas[static_cast<std::size_t>(index)];
}

void CameraMoveController::Place(engine::Vector3 position, float size) {
  _camera->transform().set_position(position);
  _camera->orthographic_size = size;
}

void CameraMoveController::Glide(engine::Vector3 position, float size, float time, const Keyframe* from) {
  // Both tweens share one duration and one easing, so position and size stay in step and finish
  // together.
  auto move = engine::tw::move(_camera->transform().ref_as<engine::Transform>(), position, time);
  auto zoom = engine::tw::ortho_size(_camera, size, time);
  move.ease(engine::tw::Ease::Linear);
  zoom.ease(engine::tw::Ease::Linear);
  // A glide that starts from a placement starts there even when an older
  // glide still writes its last step in this frame.
  if (from != nullptr) {
    move.from(from->position);
    zoom.from(from->size);
  }
}

void CameraMoveController::SetStartPosition(int index) {
  const CameraMoveData& entry = Entry(index);
  Place(entry.StartPosition, entry.StartOrthoSize);
}

void CameraMoveController::SetEndPosition(int index) {
  const CameraMoveData& entry = Entry(index);
  Place(entry.EndPosition, entry.EndOrthoSize);
}

void CameraMoveController::MoveToEnd(int index, float time) {
  const CameraMoveData& entry = Entry(index);
  Glide(entry.EndPosition, entry.EndOrthoSize, time);
}

void CameraMoveController::MoveToStart(int index, float time) {
  const CameraMoveData& entry = Entry(index);
  Glide(entry.StartPosition, entry.StartOrthoSize, time);
}

void CameraMoveController::MoveCamera(int index, float time) {
  const CameraMoveData& entry = Entry(index);
  Place(entry.StartPosition, entry.StartOrthoSize);
  const Keyframe start{entry.StartPosition, entry.StartOrthoSize};
  Glide(entry.EndPosition, entry.EndOrthoSize, time, &start);
}

engine::Yield CameraMoveController::MoveCameraWait(int index, float time) {
  // Called for its range check alone, so that a bad index throws before the log line is written.
  Entry(index);
  engine::log_info(fmt::format("MoveCameraWait({0}, {1})", index, Utils::ToText(time)));
  MoveCamera(index, time);
  return engine::wait_seconds(time);
}

void CameraMoveController::MoveCameraPath(int startIndex, float timeAll, int endIndex) {
  // With four entries, -1 becomes 3. With an empty list it becomes -1, which the other overload
  // rejects for a startIndex of 0.
  if (endIndex <= 0) endIndex = static_cast<int>(_listMoveDatas.size()) - 1;
  // The int, int, float order matches the other overload exactly, so this does not call itself.
  MoveCameraPath(startIndex, endIndex, timeAll);
}

void CameraMoveController::MoveCameraPath(int startIndex, int endIndex, float timeAll) {
  if (startIndex >= endIndex) {
    throw engine::IndexOutOfRangeError(
        fmt::format("MoveCameraPath | endIndex <= startIndex | {0} <= {1}", endIndex, startIndex));
  }
  // Both ends count: entries 1 to 3 with a timeAll of 6 make three steps of 2 seconds.
  const float step = timeAll / static_cast<float>(endIndex - startIndex + 1);
  start_routine(engine::routine(Path(startIndex, endIndex, step)));
}

engine::Coroutine CameraMoveController::Path(int startIndex, int endIndex, float step) {
  for (int index = startIndex; index <= endIndex; ++index) {
    // Each step first jumps to its own entry's start, so the path looks continuous only where one
    // entry's end equals the next one's start.
    engine::Yield wait = MoveCameraWait(index, step);
    co_yield wait;
  }
}

void CameraMoveController::SwapDataByIndex() {
  CameraMoveData& entry = Entry(IndexFromInspector);
  std::swap(entry.StartPosition, entry.EndPosition);
}

std::string CameraMoveController::SaveView(engine::Vector3& position, float& size) const {
  position = _camera->transform().position();
  size = _camera->orthographic_size;
  return VectorText(position) + " | " + Utils::ToText(size);
}

void CameraMoveController::SaveStartDataByIndex() {
  CameraMoveData& entry = Entry(IndexFromInspector);
  const std::string view = SaveView(entry.StartPosition, entry.StartOrthoSize);
  engine::log_info("SaveStartDataByIndex : " + std::to_string(IndexFromInspector) + " | " + view);
}

void CameraMoveController::SaveEndDataByIndex() {
  CameraMoveData& entry = Entry(IndexFromInspector);
  const std::string view = SaveView(entry.EndPosition, entry.EndOrthoSize);
  engine::log_info("SaveEndDataByIndex : " + std::to_string(IndexFromInspector) + " | " + view);
}

void CameraMoveController::SaveStartData() {
  if (!CurrentData) CurrentData.emplace();
  engine::log_info("SaveStartData | " + SaveView(CurrentData->StartPosition, CurrentData->StartOrthoSize));
}

void CameraMoveController::SaveEndData() {
  if (!CurrentData) CurrentData.emplace();
  engine::log_info("SaveEndData | " + SaveView(CurrentData->EndPosition, CurrentData->EndOrthoSize));
}

void CameraMoveController::NextData() {
  if (CurrentData) _listMoveDatas.push_back(*CurrentData);
  // Emptying CurrentData makes the next SaveStartData or SaveEndData begin a new entry instead of
  // changing the one just appended.
  CurrentData.reset();
}

}  // namespace KWO
