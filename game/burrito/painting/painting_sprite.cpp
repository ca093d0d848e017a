/*
 * Lets the player wipe a picture away and can bring it back by itself. `PrepareCopy` fills the
 * working texture and counts its visible pixels, the painting base erases from it with the brush
 * chosen in the header, and `OnCompleted` clears the sprite and tells the listeners. `AutoDraw`
 * goes the other way, copying rows back from the example in a routine.
 */
#include "game/burrito/painting/painting_sprite.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/log.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace PaintingSpriteNamespace {

namespace {

constexpr std::size_t kBytes = 4;
constexpr int kRowsPerStep = 5;
constexpr float kStepFrom = 0.03F;
constexpr float kStepTo = 0.06F;

}  // namespace

engine::Event<>& PaintingSprite::OnPaintComplete() { return engine::Engine::current().module_state<State>().OnPaintComplete; }

engine::Vector3 PaintingSprite::PaintedPosition() const { return Rolls::PointerWorld(); }

// The copy keeps the picture; the share counts its showing pixels only.
void PaintingSprite::PrepareCopy() {
  isActive = false;
  std::span<std::uint8_t> copy = texture->pixel_bytes();
  const std::span<const std::uint8_t> picture = std::as_const(*m_ExampleTexture).pixel_bytes();
  // The smaller size bounds the copy, so textures of different sizes can't read or write past
  // their ends.
  std::copy_n(picture.begin(), std::min(picture.size(), copy.size()), copy.begin());
  countResultPixels = 0;
  // Pixels are four bytes with alpha last, so the loop visits bytes 3, 7, 11 and so on; any alpha
  // above zero counts as showing.
  for (std::size_t alpha = 3; alpha < copy.size(); alpha += kBytes) {
    if (copy[alpha] > 0) ++countResultPixels;
  }
  texture->mark_dirty(0, 0, texture->width(), texture->height());
  texture->apply();
  if (m_SpriteRenderer) {
    m_SpriteRenderer->sprite = engine::Sprite::create(texture, {0, 0, size.x, size.y}, {0.5F, 0.5F}, kPixelsPerUnit);
  }
}

void PaintingSprite::OnDragBrush() {
  // Drag calls come far more often than the sound ends, so it is started again only once it has
  // fallen silent.
  if (_isDrag && !KWO::AudioController::IsSoundPlaying("PaintingOfCactus", KWO::StreamGroup::FX)) {
    KWO::AudioController::PlaySound("PaintingOfCactus", KWO::StreamGroup::FX, 1, false);
  }
}

int PaintingSprite::StartRow(const PixelReveal::Canvas& canvas) {
  const int top = canvas.height - 1;
  for (int j = top; j >= 0; --j) {
    for (int i = 0; i < canvas.width; ++i) {
      if (canvas.ExampleAlpha(i, j) == 0) continue;
      if (j < top) return j;
      // Reached only for a showing pixel in the top row, which is passed over. With 100 rows,
      // pixels in rows 99 and 98 give 98; pixels in row 99 alone, or none, give 99.
      break;
    }
  }
  return top;
}

void PaintingSprite::AutoDraw(float /*speed*/) {
  if (HasCopy()) start_routine(engine::routine(Redraw()));
}

// Consecutive steps share one row; a step that copies nothing ends it.
engine::Coroutine PaintingSprite::Redraw() {
  int row = StartRow(CanvasOf(*texture, *m_ExampleTexture));
  engine::log_info(std::to_string(row));
  while (row > 0) {
    co_yield engine::wait_seconds(object().engine().random().range(kStepFrom, kStepTo));
    // The canvas is built anew after each wait instead of being kept across it. From row 98 the
    // sweeps cover 98 to 93, then 93 to 88.
    PixelReveal::Canvas canvas = CanvasOf(*texture, *m_ExampleTexture);
    const int copied = PixelReveal::SweepRows(canvas, row, row - kRowsPerStep);
    row -= kRowsPerStep;
    MarkTouched(*texture, canvas);
    texture->apply();
    if (copied == 0) co_return;
  }
}

void PaintingSprite::on_pointer_up() {
  // With both points gone, the next press starts afresh and isn't joined to where the last drag
  // ended.
  mouseClickPositonPoint.reset();
  mousePreviousClickPositonPoint.reset();
}

void PaintingSprite::OnCompleted() {
  if (m_SpriteRenderer) {
    m_SpriteRenderer->sprite = m_ExampleSprite;
    m_SpriteRenderer->sprite = nullptr;
  }
  OnPaintComplete().raise();
  // Cleared after the event, so a listener that calls `Activate` has no lasting effect.
  isActive = false;
}

}  // namespace PaintingSpriteNamespace
