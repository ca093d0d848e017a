/*
 * Looks up an effect's clip key in a table indexed by the enum value, and draws the background
 * music at random from the list of tracks.
 */
#include "game/pizza/sound/audio_helper.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"

namespace AudioHelper {

namespace {

// The clip keys by effect value; BackgroundMusic is drawn instead.
constexpr std::array<std::string_view, 12> kClips{
    "", "", "butter", "dough", "dots", "dots", "cut_tomatoes", "cut_tomatoes", "cut_tomatoes", "grater", "31",
    "ConveyorWork"};

}  // namespace

std::string BackgroundMusic() {
  const int index = engine::Engine::current().random().range(0, static_cast<int>(Backgrounds.size()));
  return std::string(Backgrounds[static_cast<std::size_t>(index)]);
}

std::string GetClip(Sound source) {
  const auto value = static_cast<std::int32_t>(source);
  // Checked before the value is used as an index: 0 and 12 throw, while 11 still gives the last
  // key, "ConveyorWork".
  if (value <= 0 || value >= static_cast<std::int32_t>(kClips.size())) {
    throw engine::ArgumentOutOfRangeError("source", "Specified argument was out of the range of valid values.");
  }
  if (source == Sound::BackgroundMusic) return BackgroundMusic();
  return std::string(kClips[static_cast<std::size_t>(value)]);
}

}  // namespace AudioHelper
