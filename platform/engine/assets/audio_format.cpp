/*
 * Decides whether audio is WAV or Ogg from the path's suffix or the leading bytes. The combined
 * check tries the suffix first and reads the bytes only when that tells nothing.
 */
#include "engine/assets/audio_format.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
  // Needed before the subtraction below, which would otherwise point before the start of a short
  // text.
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) {
                      // std::tolower is undefined for negative values other than EOF, so a plain
                      // char must become unsigned first.
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

bool has_tag_at(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view tag) {
  // Data too short for the tag is a mismatch, not an error: "WAVE" at offset 8 needs 12 bytes.
  if (bytes.size() < offset + tag.size()) return false;
  return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace

AudioFormat audio_format_from_path(std::string_view path) noexcept {
  if (ends_with_ignoring_case(path, ".wav")) return AudioFormat::kWav;
  if (ends_with_ignoring_case(path, ".ogg")) return AudioFormat::kOgg;
  return AudioFormat::kUnknown;
}

AudioFormat audio_format_from_magic(std::span<const std::uint8_t> bytes) noexcept {
  // Bytes 4 to 7 hold the RIFF chunk size and are not compared. RIFF alone is not enough, as other
  // file types use that container too.
  if (has_tag_at(bytes, 0, "RIFF") && has_tag_at(bytes, 8, "WAVE")) return AudioFormat::kWav;
  if (has_tag_at(bytes, 0, "OggS")) return AudioFormat::kOgg;
  return AudioFormat::kUnknown;
}

AudioFormat detect_audio_format(std::string_view path, std::span<const std::uint8_t> bytes) noexcept {
  const AudioFormat by_suffix = audio_format_from_path(path);
  return by_suffix != AudioFormat::kUnknown ? by_suffix : audio_format_from_magic(bytes);
}

}  // namespace engine
