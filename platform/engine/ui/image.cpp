/*
 * Builds the mesh of a sprite or plain rectangle, whole or cut down to a fill amount. The setters
 * store state and mark the graphic dirty, and populate_mesh turns that state into one submesh.
 * Shapes are worked out in a unit square and mapped with the same fractions onto both the drawn
 * rect and the texture rect, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/texture.hpp"

namespace engine::ui {

namespace {

Vector2 lerp_in(const Rect& rect, Vector2 t) { return rect.min() + Vector2::scale(rect.size(), t); }

// Where the direction at `angle` (radians) from the centre leaves the unit square, in 0..1.
Vector2 square_edge(float angle) {
  const Vector2 direction{std::cos(angle), std::sin(angle)};
  // Stretches the direction until its longer component is 0.5. At 45° both are about 0.707, so
  // reach is about 0.707 and the result is the corner (1, 1). The larger of the two is never near
  // zero, so the division holds.
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vector2{0.5f, 0.5f} + direction * reach;
}

}  // namespace

void Image::set_sprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  set_dirty();
}


void Image::set_type(ImageType type) {
  type_ = type;
  set_dirty();
}

void Image::set_fill_method(FillMethod method, FillOrigin origin, bool clockwise) {
  fill_method_ = method;
  fill_origin_ = origin;
  fill_clockwise_ = clockwise;
  set_dirty();
}

void Image::set_fill_amount(float amount) {
  const float clamped = std::clamp(amount, 0.0f, 1.0f);
  if (clamped == fill_amount_) return;
  fill_amount_ = clamped;
  set_dirty();
}

// Fits the sprite's aspect into the local rect and centres it. A square sprite in a 200 by 100
// rect becomes 100 wide and moves right by 50. A sprite without height leaves the rect as it is.
Rect Image::drawn_rect() const {
  Rect rect = local_rect();
  if (!preserve_aspect || !sprite_ || sprite_->rect().height <= 0) return rect;
  const float aspect = sprite_->rect().width / sprite_->rect().height;
  if (rect.width / std::max(rect.height, 1e-6f) > aspect) {
    const float width = rect.height * aspect;
    rect.x += (rect.width - width) * 0.5f;
    rect.width = width;
  } else {
    const float height = rect.width / aspect;
    rect.y += (rect.height - height) * 0.5f;
    rect.height = height;
  }
  return rect;
}

void Image::populate_mesh(UiMesh& mesh) {
  Texture* texture = sprite_ ? sprite_->texture().get() : nullptr;
  const Rect uv = sprite_ ? Rect::from_min_max(sprite_->uv_min(), sprite_->uv_max()) : Rect{0, 0, 1, 1};
  UiSubmesh& submesh = mesh.begin(texture);
  const Rect rect = drawn_rect();
  // A full fill takes the plain quad whatever the method, so the code below deals only with
  // amounts under 1.
  if (type_ == ImageType::Simple || fill_amount_ >= 1.0f) {
    add_rect_quad(submesh, rect, uv, color());
    return;
  }
  if (fill_amount_ <= 0.0f) return;
  if (fill_method_ == FillMethod::Radial360) {
    add_radial(submesh, rect, uv);
    return;
  }
  // The kept part of the unit square along the fill axis.
  const int axis = fill_method_ == FillMethod::Horizontal ? 0 : 1;
  // With amount 0.25, horizontal origin 0 keeps x from 0 to 0.25 and any other origin keeps 0.75
  // to 1.
  Vector2 t0{0, 0};
  Vector2 t1{1, 1};
  if (fill_origin_ == 0) {
    (axis == 0 ? t1.x : t1.y) = fill_amount_;
  } else {
    (axis == 0 ? t0.x : t0.y) = 1.0f - fill_amount_;
  }
  add_rect_quad(submesh, Rect::from_min_max(lerp_in(rect, t0), lerp_in(rect, t1)),
                Rect::from_min_max(lerp_in(uv, t0), lerp_in(uv, t1)), color());
}

void Image::add_radial(UiSubmesh& submesh, const Rect& rect, const Rect& uv) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float start = static_cast<float>(fill_origin_ - 1) * 0.5f * kPi;  // bottom, right, top, left
  // Angles grow anticlockwise, so a clockwise sweep is negative.
  const float sweep = (fill_clockwise_ ? -2.0f : 2.0f) * kPi * fill_amount_;
  auto vertex = [&](Vector2 t) { return UiVertex{{lerp_in(rect, t).x, lerp_in(rect, t).y, 0}, lerp_in(uv, t), color()}; };
  // A fan from the centre through the square's corners crossed by the sweep.
  // Each origin is the middle of an edge, so the corners lie 45°, 135°, 225°
  // and 315° from it in the direction of the sweep.
  std::vector<float> angles{start};
  const float direction = fill_clockwise_ ? -1.0f : 1.0f;
  for (int corner = 0; corner < 4; ++corner) {
    const float offset = (0.25f + 0.5f * static_cast<float>(corner)) * kPi;
    // Half a turn clockwise from the bottom sweeps 180°, which passes the corners at 45° and 135°.
    // The comparison is strict because a sweep ending on a corner gets that point from the final
    // angle below.
    if (offset < std::abs(sweep)) angles.push_back(start + direction * offset);
  }
  angles.push_back(start + sweep);
  const auto centre = static_cast<std::uint32_t>(submesh.vertices.size());
  submesh.vertices.push_back(vertex({0.5f, 0.5f}));
  for (std::size_t i = 0; i < angles.size(); ++i) {
    submesh.vertices.push_back(vertex(square_edge(angles[i])));
    // Edge point i sits at centre + 1 + i, so each triangle joins the centre, the previous edge
    // point and this one.
    if (i > 0) submesh.indices.insert(submesh.indices.end(), {centre, centre + static_cast<std::uint32_t>(i), centre + static_cast<std::uint32_t>(i + 1)});
  }
}

}  // namespace engine::ui
