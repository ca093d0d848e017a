#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/enum_table.hpp"

namespace KWO {

// How a scene switch fades; Default takes the settings' method.
enum class TransitionMethod : std::int32_t { Default = 0, Tween = 1, None = 2 };
ENGINE_ENUM_TABLE(TransitionMethod, {TransitionMethod::Default, "Default"}, {TransitionMethod::Tween, "Tween"},
                  {TransitionMethod::None, "None"})

// Format of the localized text tables; the two JSON forms read alike, and so
// do the two XML forms.
enum class TextFormat : std::uint8_t {
  none = 0, JsonSingleRoot = 1, XmlSingleRoot = 2, Obsolete = 3, JsonSeveralRoot = 4, XmlSeveralRoot = 5,
};
ENGINE_ENUM_TABLE(TextFormat, {TextFormat::none, "none"}, {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
                  {TextFormat::XmlSingleRoot, "XmlSingleRoot"}, {TextFormat::Obsolete, "Obsolete"},
                  {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"}, {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"})

// Where a content file lives: a root ("main" is the project's global storage
// root, empty is none) and what follows the language name.
struct PathInfo {
  static constexpr const char* main_project_folder = "main";

  std::string prefix;
  std::string postfix;

  bool operator==(const PathInfo&) const = default;
};

// One audio stream group of the settings; its index in the list is the group.
struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0F;

  // FX, VOICE and MUSIC.
  static std::vector<AudioGroupSettings> DefaultGroups();
};

}  // namespace KWO
