/*
 * Shows a clump of rice through its own texture, which starts transparent and is filled from the
 * example texture as a round brush passes over it. start builds that texture and the mapping from
 * texels to world points, so it has to run before any painting. Painting checks the reach and
 * PaintPixels does the writing, while Repaint slowly firms up texels that are half painted. In a
 * later phase StartMove sets isMove, and update then turns the clump and pushes it around a pivot
 * while the push target is near.
 */
#include "game/rolls/items/rice_item.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace {

constexpr int kChannels = 4;
constexpr float kByte = 255;
constexpr int kPaintPasses = 11;
constexpr float kPaintGap = 0.2F;
constexpr float kPaintSpread = 0.3F;
constexpr float kRepaintStep = 0.02F;
// Pivot of the push in the 4x3 layout, where it replaces the plate position taken by Init.
constexpr engine::Vector2 kPlateAt4x3{-0.539F, 3.42F};

// Rounds half away from zero, as lround does for these non-negative values.
std::uint8_t ToByte(float value) {
  // The clamp lets callers pass sums above 1: 0.6 + 0.7 becomes 255 and does not wrap around.
  const float scaled = std::clamp(value, 0.0F, 1.0F) * kByte;
  // Added in double because in float a value just below one half, such as 0.49999997, would round
  // up to 1 before the cast.
  return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

// byte / 255, looked up.
const std::array<float, 256>& ByteUnits() {
  static const std::array<float, 256> units = [] {
    std::array<float, 256> table{};
    // Byte 255 gives exactly 1, which the test for a full texel in PaintPixels depends on.
    for (std::size_t b = 0; b < table.size(); ++b) table[b] = static_cast<float>(b) / kByte;
    return table;
  }();
  return units;
}

float ByteUnit(std::uint8_t byte) { return ByteUnits()[byte]; }

// RiceManager::GetAlfa over its table, inline for the texel loop.
float AlfaAt(std::span<const float> table, float distance) {
  // An empty table yields 0, which PaintPixels turns into full opacity.
  if (table.empty()) return 0;
  const int last = static_cast<int>(table.size()) - 1;
  // With 100 entries a distance of 0.25 reads entry 25, while a distance of 1 would give 100 and
  // is held at 99.
  return table[static_cast<std::size_t>(std::clamp(static_cast<int>(distance * static_cast<float>(table.size())), 0, last))];
}

}  // namespace

void RiceItem::start() {
  engine::log_info(object().tag());
  m_StartPosition = transform().local_position();
  m_StartRotation = transform().local_rotation();
  m_SpriteRenderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  m_ExampleSprite = m_SpriteRenderer->sprite;
  m_ExampleTexture = m_ExampleSprite->texture();
  // A child named "White" with a sprite renderer has to exist, as the result of the search is used
  // at once.
  m_White = KWO::RefTo(transform().find("White")->object().get_component<engine::SpriteRenderer>());
  m_StartColor = m_SpriteRenderer->color;
  m_WhiteColor = m_White->color;
  texture = engine::Texture::create(m_ExampleTexture->width(), m_ExampleTexture->height(), object().name());
  size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  std::ranges::copy(m_ExampleTexture->pixel_bytes(), texture->pixel_bytes().begin());
  m_SpriteRenderer->sprite =
      engine::Sprite::create(texture, {0, 0, size.x, size.y}, {0.5F, 0.5F}, m_ExampleSprite->pixels_per_unit());
  ZRotatioan = Rolls::WrappedDegrees(transform().local_euler_angles().z);
  // The rotation is taken off before the bounds are read, because the bounds of a turned sprite
  // are those of its enclosing box and would be too large. The angle is kept in ZRotatioan and set
  // again at the end.
  transform().set_local_rotation(engine::Quaternion::identity());
  const engine::Bounds bounds = m_SpriteRenderer->bounds();
  const engine::Transform* parent = transform().parent();
  const float parentX = parent != nullptr ? parent->local_scale().x : 1;
  const float parentY = parent != nullptr ? parent->local_scale().y : 1;
  width = 2 * bounds.extents.x * transform().local_scale().x * parentX;
  height = 2 * bounds.extents.y * transform().local_scale().y * parentY;
  // Leaves every texel with zero alpha, so the clump is invisible until it is painted.
  std::ranges::fill(texture->pixel_bytes(), std::uint8_t{0});
  texture->mark_dirty(0, 0, texture->width(), texture->height());
  texture->apply();
  const engine::Vector3 centre = bounds.center;
  left = centre.x - width / 2;
  right = centre.x + width / 2;
  top = centre.y + height / 2;
  bottom = centre.y - height / 2;
  const engine::Vector3 at = transform().position();
  O = {at.x, at.y};
  // Kept along with O and the edges as the placement at start. Painting goes on using these values
  // and does not follow a clump that moves later.
  cos = std::cos(ZRotatioan * kPi / 180);
  sin = std::sin(ZRotatioan * kPi / 180);
  transform().set_local_euler_angles({0, 0, ZRotatioan});
}

// Maps a texel to the unrotated rectangle, then turns it about O. With size.x 100, width 2, left
// -1 and O at the origin, column 50 lies at x = 0; at 90 degrees an offset of (1, 0) becomes (0,
// 1).
engine::Vector2 RiceItem::FindCoordinatePixel(float x, float y) const {
  const float lx = left + x / size.x * width - O.x;
  const float ly = bottom + height * y / size.y - O.y;
  return {O.x + lx * cos - ly * sin, O.y + lx * sin + ly * cos};
}

// Cheap test ahead of the full texel pass. The rectangle catches a brush whose centre is inside
// the clump, even one too small to touch an edge; the border texels catch a brush that reaches in
// from outside. The rectangle is the unrotated one, while the border points are rotated.
bool RiceItem::InReach(engine::Vector2 c, float radius) const {
  if (left < c.x && c.x < right && bottom < c.y && c.y < top) return true;
  const auto near = [&](int i, int j) {
    return (FindCoordinatePixel(static_cast<float>(i), static_cast<float>(j)) - c).magnitude() <= radius;
  };
  const int w = texture->width();
  const int h = texture->height();
  for (int i = 0; i < w; ++i) {
    if (near(i, 0) || near(i, h - 1)) return true;
  }
  for (int j = 0; j < h; ++j) {
    if (near(0, j) || near(w - 1, j)) return true;
  }
  return false;
}

// True means the brush was in reach, not that a texel changed: the texels it covers may be
// transparent in the example.
bool RiceItem::Painting(float x, float y, float radius) {
  const engine::Vector2 c{x, y};
  if (!InReach(c, radius)) return false;
  PaintPixels(c, radius);
  return true;
}

// The same arithmetic as FindCoordinatePixel, with the column and row terms
// computed once per pass: the brush visits every texel of the clump.
void RiceItem::PaintPixels(engine::Vector2 c, float radius) {
  const std::span<const float> alfa = RiceManager::Instance()->AlfaTable();
  const std::span<std::uint8_t> copy = texture->pixel_bytes();
  const std::span<const std::uint8_t> example = std::as_const(*m_ExampleTexture).pixel_bytes();
  const int w = texture->width();
  const int h = texture->height();
  const float squaredRadius = radius * radius;
  // The buffers are members, so repeated passes reuse their memory.
  columnCos_.resize(static_cast<std::size_t>(w));
  columnSin_.resize(static_cast<std::size_t>(w));
  for (int i = 0; i < w; ++i) {
    const float lx = left + static_cast<float>(i) / size.x * width - O.x;
    columnCos_[static_cast<std::size_t>(i)] = lx * cos;
    columnSin_[static_cast<std::size_t>(i)] = lx * sin;
  }
  for (int j = 0; j < h; ++j) {
    const float ly = bottom + height * static_cast<float>(j) / size.y - O.y;
    const float rowSin = ly * sin;
    const float rowCos = ly * cos;
    const std::size_t row = static_cast<std::size_t>(j) * static_cast<std::size_t>(w) * kChannels;
    for (int i = 0; i < w; ++i) {
      const float dx = O.x + columnCos_[static_cast<std::size_t>(i)] - rowSin - c.x;
      const float dy = O.y + columnSin_[static_cast<std::size_t>(i)] + rowCos - c.y;
      const float squared = dx * dx + dy * dy;
      // Comparing squares saves the square root for texels outside the brush.
      if (squared > squaredRadius) continue;
      const std::size_t at = row + static_cast<std::size_t>(i) * kChannels;
      const std::uint8_t exampleAlpha = example[at + 3];
      // Texels that are empty in the example stay empty, which keeps the outline of the clump.
      if (exampleAlpha == 0) continue;
      const float copyAlpha = ByteUnit(copy[at + 3]);
      // Paint builds up over passes: with a copy alpha of 51 (0.2) and a table value of 0.75, 0.25
      // is added and the result is 0.45, stored as 115. A texel already at 1 stays full, since
      // ToByte clamps the sum.
      const float added = copyAlpha < 1 ? 1 - AlfaAt(alfa, std::sqrt(squared)) : ByteUnit(exampleAlpha);
      // The colour has to come along with the alpha, because a cleared texel holds black.
      copy[at] = example[at];
      copy[at + 1] = example[at + 1];
      copy[at + 2] = example[at + 2];
      copy[at + 3] = ToByte(added + copyAlpha);
    }
  }
  texture->mark_dirty(0, 0, w, h);
  texture->apply();
}

// Stores the target whose nearness allows a push and the plate's centre as the pivot of the push.
void RiceItem::Init(engine::Ref<engine::Transform> pushTarget, const engine::Transform& plate) {
  target = std::move(pushTarget);
  const engine::Vector3 at = plate.position();
  position = {at.x, at.y};
}

// Sets by progress from 0 to 1 what StartMove does by time: the rice fades out while the white
// layer turns brown. A brown channel of 0.8 stands at 0.9 when progress is 0.5.
void RiceItem::Move(float progress) {
  isMove = true;
  m_SpriteRenderer->color = {1, 1, 1, 1 - progress};
  m_White->color = {1 - (1 - brown.r) * progress, 1 - (1 - brown.g) * progress, 1 - (1 - brown.b) * progress, 1};
}

void RiceItem::StartMove(engine::Ref<engine::Transform> pushTarget, float time) {
  // Makes the first step wait for a full count of kStepFrames.
  count = 0;
  engine::tw::kill_target(transform().ref_as<engine::Transform>());
  isMove = true;
  target = std::move(pushTarget);
  Rolls::Tagged(engine::tw::color(m_SpriteRenderer, {1, 1, 1, 0}, time));
  if (DataScript::Instance()->GetResolution() == DataScript::Resolutions::_4x3) position = kPlateAt4x3;
  Rolls::Tagged(engine::tw::color(m_White, brown, time));
}

void RiceItem::StopMove() {
  engine::tw::kill_target(transform().ref_as<engine::Transform>());
  isMove = false;
}

void RiceItem::update() {
  ++count;
  // count goes on rising while isMove is off, so a step can follow at once when a push ends.
  if (count < kStepFrames || !isMove) return;
  count = 0;
  rotation = {0, 0, transform().local_euler_angles().z + speed};
  transform().set_local_euler_angles(rotation);
  const engine::Vector3 at = transform().position();
  // Without a target the distance is 0, as the clump is compared with itself.
  const engine::Vector3 tip = target ? target->position() : at;
  if (std::hypot(at.x - tip.x, at.y - tip.y) >= kPushReach) {
    engine::tw::kill_target(transform().ref_as<engine::Transform>());
    return;
  }
  Push();
}

// Turns the clump's offset from the pivot by angle degrees and tweens to the new point: around (0,
// 0), a clump at (1, 0) with an angle of 90 goes to (0, 1).
void RiceItem::Push() {
  const engine::Vector3 at = transform().position();
  const float rx = at.x - position.x;
  const float ry = at.y - position.y;
  const float c = std::cos(angle * kPi / 180);
  const float s = std::sin(angle * kPi / 180);
  Rolls::MoveTagged(transform().ref_as<engine::Transform>(),
                    {position.x + rx * c - ry * s, position.y + rx * s + ry * c, 0}, kPushTime)
      .on_complete([self = ref_as<RiceItem>()] {
        if (self) self->isMove = true;
      });
  // Holds update off until the tween completes, so pushes do not pile up on one another.
  isMove = false;
}

// Returns the clump to its unpainted state with the pose and colours recorded in start, so start
// must have run.
void RiceItem::Init() {
  std::ranges::fill(texture->pixel_bytes(), std::uint8_t{0});
  texture->mark_dirty(0, 0, texture->width(), texture->height());
  texture->apply();
  transform().set_local_position(m_StartPosition);
  transform().set_local_rotation(m_StartRotation);
  m_SpriteRenderer->color = m_StartColor;
  m_White->color = m_WhiteColor;
}

void RiceItem::Repaint() {
  const std::span<std::uint8_t> copy = texture->pixel_bytes();
  for (std::size_t at = 3; at < copy.size(); at += kChannels) {
    // Only half-painted texels grow: 100 becomes 105, and 254 is held at 255. Skipping 0 keeps
    // untouched texels from appearing without the brush.
    if (copy[at] > 0 && copy[at] < kByte) copy[at] = ToByte(static_cast<float>(copy[at]) / kByte + kRepaintStep);
  }
  texture->mark_dirty(0, 0, texture->width(), texture->height());
  texture->apply();
}

// Paints on its own for about 2.2 seconds, 11 passes with a wait of 0.2 before each.
engine::Coroutine RiceItem::Paint() {
  engine::Random& random = object().engine().random();
  for (int pass = 0; pass < kPaintPasses; ++pass) {
    co_yield engine::wait_seconds(kPaintGap);
    // The centre is picked in world coordinates around the origin, not around the clump, so a
    // clump out of reach is left unchanged by that pass.
    Painting(random.range(-kPaintSpread, kPaintSpread), random.range(-kPaintSpread, kPaintSpread), kPaintSpread);
  }
}
