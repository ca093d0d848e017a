/*
 * Parses a material's JSON text into a Material and wraps that parser as an asset loader. Parsing
 * checks the member names first, then the shader, and only then makes the object and fills in
 * colours, texture and mask override. A failure at any step throws, so the caller gets no
 * half-filled material. The member readers treat an absent member as a default and a present but
 * unusable one as an error.
 */
#include "engine/render/material_file.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/data/json_asset_loader.hpp"
#include "engine/data/json_read.hpp"
#include "engine/data/json_values.hpp"
#include "engine/render/render_enum_tables.hpp"
#include "engine/render/sprite_lookup.hpp"

namespace engine {

namespace {

using json_read::Json;

// A new member has to be listed here as well as read in parse_material_file, or files that use it
// are rejected.
constexpr std::array<std::string_view, 5> kMembers{"shader", "color", "highlight_color", "texture",
                                                   "mask_interaction"};

// Without this check a misspelt member such as "colour" would be ignored and the default would
// apply unnoticed.
void check_members(const Json& root) {
  for (const auto& item : root.items()) {
    if (std::find(kMembers.begin(), kMembers.end(), item.key()) == kMembers.end()) {
      json_read::fail("", fmt::format("unknown member '{}'", item.key()));
    }
  }
}

// An absent member gives nullopt, so the caller skips the setter and the Material keeps its own
// default.
std::optional<Color> color_member(const Json& root, const char* key) {
  const auto found = root.find(key);
  if (found == root.end()) return std::nullopt;
  const auto color = read_color(*found);
  if (!color) json_read::fail(key, "expected [r, g, b, a], [r, g, b], \"#RRGGBB\" or \"#RRGGBBAA\"");
  return color;
}

// Absent and "None" differ: absent inherits the renderer's setting, while "None" overrides it and
// turns masking off.
Material::MaskOverride mask_override(const Json& root) {
  if (!root.contains("mask_interaction")) return Material::MaskOverride::Inherit;
  const std::string name = json_read::string_of(root, "mask_interaction", "");
  const auto interaction = enum_parse<MaskInteraction>(name);
  if (!interaction) {
    json_read::fail("mask_interaction",
                    fmt::format("'{}' is not None, VisibleInsideMask or VisibleOutsideMask", name));
  }
  switch (*interaction) {
    case MaskInteraction::None:
      return Material::MaskOverride::None;
    case MaskInteraction::VisibleInsideMask:
      return Material::MaskOverride::VisibleInside;
    case MaskInteraction::VisibleOutsideMask:
      break;
  }
  return Material::MaskOverride::VisibleOutside;
}

// Only the texture is taken from the sprite found. Its uv rectangle is not carried over to the
// material.
std::shared_ptr<Texture> texture(const Json& root, AssetResolver& resolver) {
  if (!root.contains("texture")) return nullptr;
  const std::string path = json_read::string_of(root, "texture", "");
  const auto sprite = sprite_lookup().find(resolver, path);
  if (!sprite) json_read::fail("texture", fmt::format("no sprite at '{}'", path));
  return sprite->texture();
}

// "Sprites/glass" gives "glass", and a path without a slash comes back whole.
std::string last_segment(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<Material> parse_material_file(std::string_view json, const std::string& resource_path,
                                              AssetResolver& resolver) {
  const Json root = json_read::parse_object(json);
  check_members(root);
  const std::string shader = json_read::string_or(root, "shader", "Sprites/Default", "");
  const auto kind = Material::shader_by_name(shader);
  if (!kind) json_read::fail("shader", fmt::format("unknown shader '{}'", shader));
  auto material = std::make_shared<Material>(*kind);
  if (const auto color = color_member(root, "color")) material->set_color(*color);
  if (const auto highlight = color_member(root, "highlight_color")) material->set_highlight_color(*highlight);
  material->set_texture(texture(root, resolver));
  material->set_mask_override(mask_override(root));
  material->set_name(last_segment(resource_path));
  material->set_path(resource_path);
  return material;
}

AssetLoader material_file_loader() {
  return json_asset_loader(std::string(kMaterialFileSuffix), "Material",
                           [](std::string_view json, const std::string& path, AssetResolver& resolver) {
                             return parse_material_file(json, path, resolver);
                           });
}

}  // namespace engine
