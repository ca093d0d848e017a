/*
 * Turns a brush's sprites into scaled stamps and hands them out in rotation, keeping the current
 * stamp's size and colours at hand; PrepareBrush has to run before the first GetNextBrush.
 */
#include "game/pizza/brush/brush.hpp"

namespace Game::Scripts::Vorlo {

namespace {

constexpr int kStampTexelsPerUnit = 100;

}  // namespace

StampPixels::StampPixels(const engine::Texture& stamp)
    : _width(stamp.width()),
      _colours(static_cast<std::size_t>(stamp.width() + 1) * (stamp.height() + 1),
               engine::Color32{0, 0, 0, 0}) {
  for (int row = 0; row < stamp.height(); ++row) {
    for (int column = 0; column < stamp.width(); ++column) {
      _colours[static_cast<std::size_t>(row) * (_width + 1) + column] = stamp.get_pixel32(column, row);
    }
  }
}

void Brush::PrepareBrush() {
  if (_brushesQueue) return;
  _single = brushes.size() == 1;
  _brushesSizes.clear();
  _brushesPixels.clear();
  _brushesQueue.emplace();
  for (const auto& sprite : brushes) {
    if (sprite) _brushesQueue->push_back(InitiateTexture(*sprite));
  }
}

std::shared_ptr<engine::Texture> Brush::InitiateTexture(const engine::Sprite& sprite) {
  const engine::Texture& source = *sprite.texture();
  // A texture 256 wide at 200 pixels per unit gives a side of 128; the height plays no part, so
  // the stamp is square.
  const auto side =
      static_cast<int>(static_cast<float>(source.width() * kStampTexelsPerUnit) / sprite.pixels_per_unit());
  std::shared_ptr<engine::Texture> stamp = source.scaled_copy(side, side);
  _brushesSizes[stamp] = {stamp->width(), stamp->height()};
  _brushesPixels[stamp] = StampPixels(*stamp);
  return stamp;
}

std::shared_ptr<engine::Texture> Brush::GetNextBrush() {
  if (_single && _brush) return _brush;
  if (!_brushesQueue || _brushesQueue->empty()) return _brush;
  // The old stamp rejoins the queue before the next leaves it: with A in use and B, C waiting, B
  // is taken and C, A remain.
  if (_brush) _brushesQueue->push_back(_brush);
  _brush = _brushesQueue->front();
  _brushesQueue->pop_front();
  _size = _brushesSizes.at(_brush);
  // The pointer survives later insertions, since unordered_map does not move its elements.
  _pixels = &_brushesPixels.at(_brush);
  return _brush;
}

std::shared_ptr<engine::Texture> Brush::GetBrush() {
  if (!_brush && !_single) GetNextBrush();
  return _brush;
}

}  // namespace Game::Scripts::Vorlo
