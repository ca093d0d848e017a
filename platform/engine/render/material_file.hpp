#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/asset_loaders.hpp"
#include "engine/render/material.hpp"

namespace engine {

// Materials as asset files ("<path>.mat.json"), every member optional:
//   {"shader": "glass", "color": [1, 1, 1, 0.8], "highlight_color": "#FFFFFF80",
//    "texture": "Resources/Sprites/splatter", "mask_interaction": "VisibleInsideMask"}
// The shader by name (default "Sprites/Default"); colours as authored fields
// take them; the texture of a sprite (or "path#slice") in place of the
// renderer's own; a mask interaction that overrides the renderer's (absent:
// the renderer's applies).
inline constexpr std::string_view kMaterialFileSuffix = ".mat.json";

// Throws json_read::ReadError naming the member and the problem.
std::shared_ptr<Material> parse_material_file(std::string_view json, const std::string& resource_path,
                                              AssetResolver& resolver);

// The resources' loader of the kind, for the asset loader table.
AssetLoader material_file_loader();

}  // namespace engine
