/*
 * Works out successive landing spots around authored points and tweens items to them. PlaceDecor
 * asks the line or ring method for a spot, starts the tween and then calls NextIndex, so each
 * placed item uses up one spot. Both spot methods read the shared pair index and item number,
 * which NextIndex moves on. start must store the pair count first: while it is 0, both methods
 * report no spot.
 */
#include "game/shell/kit/decoration_placement_handler.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/log/log.hpp"
#include "tween/tw.hpp"

namespace KWO {

namespace {

constexpr float kNoSpotSquared = 1e-10F;

}  // namespace

engine::Ref<DecorationPlacementHandler> DecorationPlacementHandler::instance() {
  return engine::Engine::current().module_state<State>().instance;
}

void DecorationPlacementHandler::awake() {
  object().engine().module_state<State>().instance = ref_as<DecorationPlacementHandler>();
}

void DecorationPlacementHandler::start() {
  _countDecorItems = static_cast<int>(ListObjects.size());
  _angle = 0;
}

void DecorationPlacementHandler::PlaceDecor(engine::Transform& item) {
  if (ListObjects.empty()) return;
  const engine::Vector3 none{};
  const engine::Vector3 spot = isLineSpawn ? SetLineSpotPosition(none) : SetRoundSpotPosition(none);
  // A zero vector means no spot; returning here leaves the pair index and item number as they
  // were.
  if (spot.sqr_magnitude() < kNoSpotSquared) return;
  const DecorPoints& pair = CurrentPair();
  if (pair.StartPoint) item.set_parent(pair.StartPoint->parent());
  engine::tw::move(item.ref_as<engine::Transform>(), spot, MoveTime);
  NextIndex();
}

engine::Vector3 DecorationPlacementHandler::SetLineSpotPosition(engine::Vector3 spotPosition) {
  DecorPoints& pair = CurrentPair();
  const int n = _currentItemNumber;
  const int c = _countDecorItems;
  if (n > 5 * c || !pair.StartPoint || !pair.EndPoint) return spotPosition;
  const engine::Vector3 start = pair.StartPoint->position();
  const engine::Vector3 end = pair.EndPoint->position();
  // With 3 pairs, items 1-3 get middles, 4-6 ends, 7-9 starts, 10-15 the points halfway to the
  // middles, and item 16 none. This first pass must store the middles, because the last two passes
  // read them.
  if (n <= c) {
    pair.MiddlePoint = MiddlePoint(start, end);
    return pair.MiddlePoint;
  }
  if (n <= 2 * c) return end;
  if (n <= 3 * c) return start;
  if (n <= 4 * c) return MiddlePoint(start, pair.MiddlePoint);
  return MiddlePoint(end, pair.MiddlePoint);
}

engine::Vector3 DecorationPlacementHandler::SetRoundSpotPosition(engine::Vector3 spotPosition) {
  const DecorPoints& pair = CurrentPair();
  const int n = _currentItemNumber;
  const int c = _countDecorItems;
  // With 3 pairs and 4 pieces the limit is 15: 3 centres plus 4 ring spots around each.
  if (n > c + c * RoundPieces || !pair.StartPoint) return spotPosition;
  const engine::Vector3 centre = pair.StartPoint->position();
  if (n <= c) return centre;
  return centre + CreateRoundPoints();
}

void DecorationPlacementHandler::NextIndex() {
  // Tested before the number goes up, so the angle turns after each full pass over the pairs: with
  // 3 pairs and 4 pieces, items 4-6 lie at 90 degrees.
  if (_countDecorItems > 0 && _currentItemNumber % _countDecorItems == 0) IncreaseAngle();
  _currentIndex = (_currentIndex + 1) % static_cast<int>(ListObjects.size());
  ++_currentItemNumber;
  engine::log_info("NextIndex()._currentItemNumber: " + std::to_string(_currentItemNumber));
}

engine::Vector3 DecorationPlacementHandler::CreateRoundPoints() const {
  const float radians = _angle * std::numbers::pi_v<float> / 180.0F;
  return {RoundStep * std::cos(radians), RoundStep * std::sin(radians), 0};
}

void DecorationPlacementHandler::IncreaseAngle() { _angle += 360.0F / static_cast<float>(RoundPieces); }

engine::Vector3 DecorationPlacementHandler::MiddlePoint(engine::Vector3 first, engine::Vector3 second) {
  return (first + second) * 0.5F;
}

}  // namespace KWO
