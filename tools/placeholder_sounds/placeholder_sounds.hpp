#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"

// Placeholder sounds of realistic lengths for clips that are not made yet.
namespace placeholder_sounds {

enum class Body { kQuietTone, kSilence };

// A name (a path below the output folder, without suffix) and a length in seconds.
using LengthTable = std::vector<std::pair<std::string, double>>;

// Reads a flat JSON object of names to non-negative seconds:
// { "qz-1": 2.4, "Quiz/intro": 10 }. Nothing, with the reason, when it is not one.
std::optional<LengthTable> parse_length_table(std::string_view json, std::string* error);

// round(seconds x 44 100) mono frames: the body, with a short click at the start and the end.
std::shared_ptr<engine::AudioClip> make_placeholder(const std::string& name, double seconds, Body body);

// Creates the folders above a file path; false (logged) when it cannot.
bool create_parent_folders(const std::string& path);

// Writes the clip as <folder>/<name>.wav, creating sub-folders; false when it cannot (logged).
bool write_sound(engine::AudioClip& clip, const std::string& folder, const std::string& name);

// Writes <folder>/<name>.wav per entry, creating sub-folders; false at the first failure (logged).
bool write_placeholders(const LengthTable& table, const std::string& folder, Body body);

}  // namespace placeholder_sounds
