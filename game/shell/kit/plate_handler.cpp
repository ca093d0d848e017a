/*
 * Turns touches on the plate into placed decoration items. While the script is enabled,
 * OnTouchStart listens to the shared recognizer; an accepted touch hands the current item to the
 * placement handler, moves the index on and plays the sound. Once the index passes the end of the
 * list, touches do nothing.
 */
#include "game/shell/kit/plate_handler.hpp"

#include "engine/core/delegate.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/decoration_placement_handler.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace KWO {

namespace {

using TouchHandler = engine::Delegate<void(const engine::gestures::TouchStart&)>;

}  // namespace

engine::Transform* PlateHandler::GetDecorTransform() const {
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(decorTransforms.size())) return nullptr;
  return decorTransforms[static_cast<std::size_t>(_currentIndex)].get();
}

void PlateHandler::start() {
  _currentIndex = 0;
  started_ = true;
}

void PlateHandler::on_enable() {
  engine::gestures::recognizer().touch_started.add(TouchHandler::member(this, &PlateHandler::OnTouchStart, life_token()));
}

void PlateHandler::on_disable() {
  engine::gestures::recognizer().touch_started.remove(
      TouchHandler::member(this, &PlateHandler::OnTouchStart, life_token()));
}

void PlateHandler::OnTouchStart(const engine::gestures::TouchStart& touch) {
  // start resets the index, so touches are refused until it has run.
  if (!started_ || touch.over_ui || touch.picked.get() != &object()) return;
  engine::Transform* item = GetDecorTransform();
  if (item == nullptr) return;
  if (const auto placement = DecorationPlacementHandler::instance()) placement->PlaceDecor(*item);
  // The index moves on whether or not the handler found a spot for the item.
  ++_currentIndex;
  AudioController::Release(StreamGroup::FX);
  AudioController::PlaySound("decor");
}

}  // namespace KWO
