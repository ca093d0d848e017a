#pragma once

#include <memory>


#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

// A sprite (or, without one, a plain rectangle) in the colour, simple or
// filled. The fill amount is clamped to 0..1 when set.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite);
  ImageType type() const { return type_; }
  void set_type(ImageType type);
  FillMethod fill_method() const { return fill_method_; }
  void set_fill_method(FillMethod method, FillOrigin origin = 0, bool clockwise = true);
  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float amount);
  bool preserve_aspect = false;

 protected:
  void populate_mesh(UiMesh& mesh) override;

 private:
  friend void register_ui_types();
  Rect drawn_rect() const;
  void add_radial(UiSubmesh& submesh, const Rect& rect, const Rect& uv) const;

  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fill_method_ = FillMethod::Horizontal;
  FillOrigin fill_origin_ = 0;
  bool fill_clockwise_ = true;
  float fill_amount_ = 1.0f;
};

}  // namespace engine::ui
