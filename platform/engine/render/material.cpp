/*
 * Turns shader names into shader kinds through one fixed table, and settles which mask interaction
 * applies when a material and a renderer both have a setting. Creating a material by name goes
 * through the same lookup that other callers can use on its own.
 */
#include "engine/render/material.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

using render::ShaderKind;

// Names are compared exactly, case included. Keep the 8 equal to the number of entries: a larger
// size would add entries with an empty name, and an empty query would then match.
constexpr std::array<std::pair<std::string_view, ShaderKind>, 8> kShaderNames{{
    {"sprite", ShaderKind::Sprite},
    {"Sprites/Default", ShaderKind::Sprite},
    {"premultiplied", ShaderKind::Premultiplied},
    {"Particles/Alpha Blended Premultiply", ShaderKind::Premultiplied},
    {"additive", ShaderKind::Additive},
    {"Particles/Additive", ShaderKind::Additive},
    {"glass", ShaderKind::Glass},
    {"mask", ShaderKind::MaskShape},
}};

}  // namespace

std::optional<ShaderKind> Material::shader_by_name(std::string_view shader_name) {
  for (const auto& [name, kind] : kShaderNames) {
    if (name == shader_name) return kind;
  }
  return std::nullopt;
}

std::shared_ptr<Material> Material::create(std::string_view shader_name) {
  const std::optional<ShaderKind> kind = shader_by_name(shader_name);
  if (!kind) return nullptr;
  auto material = std::make_shared<Material>(*kind);
  material->set_name(std::string(shader_name));
  return material;
}

MaskInteraction Material::resolve(MaskInteraction renderer_setting) const {
  switch (mask_override_) {
    case MaskOverride::None:
      return MaskInteraction::None;
    case MaskOverride::VisibleInside:
      return MaskInteraction::VisibleInsideMask;
    case MaskOverride::VisibleOutside:
      return MaskInteraction::VisibleOutsideMask;
    // Inherit leaves the switch, so the renderer's own setting is returned.
    case MaskOverride::Inherit:
      break;
  }
  return renderer_setting;
}

}  // namespace engine
