#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/render/mask_interaction.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// How a renderer's pixels are shaded: the shader kind, a tint, the glass
// highlight, an optional texture in place of the renderer's own and an
// optional override of the renderer's mask interaction.
class Material : public Asset {
 public:
  enum class MaskOverride { Inherit, None, VisibleInside, VisibleOutside };

  explicit Material(render::ShaderKind shader = render::ShaderKind::Sprite) : shader_(shader) {}
  // By shader name ("Sprites/Default", "sprite", "premultiplied",
  // "Particles/Alpha Blended Premultiply", "additive", "glass"); null when unknown.
  static std::shared_ptr<Material> create(std::string_view shader_name);
  static std::optional<render::ShaderKind> shader_by_name(std::string_view shader_name);

  render::ShaderKind shader() const { return shader_; }
  void set_shader(render::ShaderKind shader) { shader_ = shader; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  Color highlight_color() const { return highlight_color_; }
  void set_highlight_color(Color color) { highlight_color_ = color; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  MaskOverride mask_override() const { return mask_override_; }
  void set_mask_override(MaskOverride mask_override) { mask_override_ = mask_override; }

  // The renderer's setting unless this material overrides it.
  MaskInteraction resolve(MaskInteraction renderer_setting) const;

 private:
  render::ShaderKind shader_;
  Color color_ = Color::white();
  Color highlight_color_ = Color::clear();
  std::shared_ptr<Texture> texture_;
  MaskOverride mask_override_ = MaskOverride::Inherit;
};

}  // namespace engine
