/*
 * Turns a sprite into a picture that is uncovered by painting. Set-up keeps the sprite as the
 * example and puts a blank texture of the same size on the renderer; press and drag steps then map
 * a world position to a pixel and copy example pixels in through a Canvas built for that step. The
 * steps add what they wrote to currentResultPixels, and the ChekResult coroutine polls that count
 * until the wanted share is reached. A step does nothing until set-up has made the texture.
 */
#include "game/rolls/painting/painting_base.hpp"

#include <utility>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/painting/picture_area.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/pause/pause_manager.hpp"

void PaintingBase::start() {
  // After a failed first set-up countResultPixels is still 0, so the check would compare 0 > 0 and
  // report completion at once.
  if (SetUp()) start_routine(engine::routine(ChekResult()));
}

bool PaintingBase::SetUp() {
  isActive = !isAutoDrawing;
  m_SpriteRenderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  m_collider2D = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  m_ExampleSprite = m_SpriteRenderer ? m_SpriteRenderer->sprite : nullptr;
  const engine::Rect rect = m_ExampleSprite ? m_ExampleSprite->rect() : engine::Rect{};
  if (!m_ExampleSprite || !m_ExampleSprite->texture() || rect.width < 1 || rect.height < 1) {
    engine::log_error("SpriteRenderer sprite is missing or empty on " + object().name());
    return false;
  }
  m_ExampleTexture = m_ExampleSprite->texture();
  const engine::Vector3 spriteSize = m_ExampleSprite->local_bounds().size();
  engine::Vector2 colliderSize{spriteSize.x, spriteSize.y};
  // The size stays in local units here, because AreaOf multiplies the scales in itself.
  if (m_collider2D) m_collider2D->size = colliderSize;
  const PixelReveal::PictureArea area = PixelReveal::AreaOf(
      colliderSize, transform(), m_collider2D ? m_collider2D->bounds().center : transform().position());
  width = area.width;
  height = area.height;
  left = area.left;
  right = area.right;
  top = area.top;
  bot = area.bot;
  // The copy is as large as the whole example texture, so the same column and row name the same
  // pixel in both.
  texture = engine::Texture::create(m_ExampleTexture->width(), m_ExampleTexture->height(), object().name());
  size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  currentResultPixels = 0;
  PrepareCopy();
  return true;
}

void PaintingBase::PrepareCopy() {
  // Transparent example pixels count in this total although Write skips them, so m_Percent has to
  // leave room for them.
  countResultPixels = texture->width() * texture->height();
  ResetCopy();
}

void PaintingBase::ResetCopy() {
  PixelReveal::Clear(texture->pixel_bytes());
  texture->mark_dirty(0, 0, texture->width(), texture->height());
  texture->apply();
  if (m_SpriteRenderer) {
    // Paint() puts the example sprite back on the renderer, so a reset after completion has to
    // show the copy again as well as clear it.
    m_SpriteRenderer->sprite = engine::Sprite::create(texture, {0, 0, size.x, size.y}, {0.5F, 0.5F}, kPixelsPerUnit);
  }
}

engine::Coroutine PaintingBase::ChekResult() {
  // A 200 x 100 texture has 20000 pixels; at 90 percent the loop ends once 18000 writes are
  // counted.
  while (m_Percent * static_cast<float>(countResultPixels) / 100.0F > static_cast<float>(currentResultPixels)) {
    co_yield engine::wait_seconds(kCheckInterval);
  }
  OnCompleted();
}

void PaintingBase::Paint() {
  if (m_SpriteRenderer) m_SpriteRenderer->sprite = m_ExampleSprite;
}

engine::Bounds PaintingBase::GetBounds() const { return m_SpriteRenderer->bounds(); }

PixelReveal::Canvas PaintingBase::CanvasOf(engine::Texture& written, engine::Texture& example) const {
  // The canvas holds views of both textures' bytes, so it must not outlive them. Its touched box
  // starts empty for each step.
  return {.copy = written.pixel_bytes(),
          .width = written.width(),
          .height = written.height(),
          .example = std::as_const(example).pixel_bytes(),
          .example_width = example.width(),
          .example_height = example.height(),
          .touched = {},
          .rule = PaintRule()};
}

void PaintingBase::MarkTouched(engine::Texture& written, const PixelReveal::Canvas& canvas) {
  const PixelReveal::Box& box = canvas.touched;
  // x1 and y1 are exclusive: x0 = 3 and x1 = 7 mark 4 columns.
  if (!box.empty()) written.mark_dirty(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

void PaintingBase::on_pointer_down() {
  // CanPaint() has to come before PaintedPosition(), since an override may dereference what the
  // check tests, as PaintingRice does with target.
  if (KWO::PauseManager::pauseState() || !CanPaint()) return;
  PressStep(PaintedPosition());
}

void PaintingBase::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !CanPaint()) return;
  DragStep(PaintedPosition());
}

void PaintingBase::MapPosition(engine::Vector3 position) {
  mouseClickPositon = {position.x, position.y};
  // With 100 columns between -1 and 1, position 0 gives 50 and, after the offset, 49. A position
  // outside the picture gives a value outside the texture.
  x = PixelReveal::MapAxis(texture->width(), left, right, position.x, -1);
  y = PixelReveal::MapAxis(texture->height(), bot, top, position.y, -1);
}

void PaintingBase::PaintGroup(bool dragging) {
  x = PixelReveal::ClampToTexture(x, texture->width());
  y = PixelReveal::ClampToTexture(y, texture->height());
  window = PixelReveal::GroupWindow(x, y, m_Radius, texture->width(), texture->height());
  PixelReveal::Canvas canvas = CanvasOf(*texture, *m_ExampleTexture);
  // Leaving here skips the drag hook, the write and the upload when the brush is over a fully
  // transparent part of the example.
  if (!PixelReveal::ChekColorOfGroupPixels(canvas, window)) return;
  if (dragging) OnDragBrush();
  currentResultPixels += PixelReveal::ChangeGroupPixels(canvas, window, x, y, m_Radius, BrushShape());
  MarkTouched(*texture, canvas);
  texture->apply();
}

void PaintingBase::PressStep(engine::Vector3 position) {
  if (!HasCopy()) return;
  MapPosition(position);
  PaintGroup(false);
}

void PaintingBase::DragStep(engine::Vector3 position) {
  if (!HasCopy()) return;
  // PressStep stores no point, so the first drag of a stroke has no previous one and draws no
  // band.
  mousePreviousClickPositonPoint = mouseClickPositonPoint;
  MapPosition(position);
  // Taken before PaintGroup clamps x and y, so the band keeps the stroke's real direction beyond
  // the texture's edge.
  mouseClickPositonPoint = Roles::Point(x, y);
  PaintGroup(true);
  const bool band =
      mousePreviousClickPositonPoint &&
      PixelReveal::Distance(*mouseClickPositonPoint, *mousePreviousClickPositonPoint) > static_cast<float>(m_Radius);
  OnDragBand(band);
  if (!band) return;
  PixelReveal::Canvas canvas = CanvasOf(*texture, *m_ExampleTexture);
  currentResultPixels +=
      PixelReveal::DrawRectangle(canvas, *mouseClickPositonPoint, *mousePreviousClickPositonPoint, m_Radius);
  MarkTouched(*texture, canvas);
}
