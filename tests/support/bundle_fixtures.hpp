#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/cpu_image.hpp"
#include "engine/assets/png_codec.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/audio/wav_writer.hpp"
#include "engine/bundle/bundle_writer.hpp"

namespace test_support {

// Blobs of every kind a bundle holds, made in memory.
inline std::vector<std::uint8_t> wav_bytes(double seconds, int rate = 8000) {
  return engine::encode_wav(*engine::make_tone("tone", seconds, 440, rate, 1, 0.5f));
}

inline std::vector<std::uint8_t> png_bytes(int width, int height) {
  return engine::encode_png(engine::CpuImage::filled(width, height, {200, 40, 40, 255}));
}

inline std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// A sprite entry with its import fields.
inline engine::BundleEntry sprite_entry(std::string name, float pixels_per_unit = 100,
                                        engine::Vector2 pivot = {0.5f, 0.5f}) {
  return {.name = std::move(name), .type = engine::BundleAssetType::Sprite, .codec = "png",
          .pixels_per_unit = pixels_per_unit, .pivot = pivot};
}

// "english.locale": a clip "qz-1", a sprite "flag_de" (4 x 2, ppu 50, pivot
// (0, 1)) and a text "about".
inline std::vector<std::uint8_t> sample_bundle(std::string name = "english.locale") {
  engine::BundleWriter writer(std::move(name));
  writer.add(engine::BundleAssetType::Clip, "qz-1", "wav", wav_bytes(0.25));
  writer.add(sprite_entry("flag_de", 50, {0, 1}), png_bytes(4, 2));
  writer.add(engine::BundleAssetType::Text, "about", "utf8", bytes_of("\xEF\xBB\xBFHello, kitchen"));
  return writer.finish();
}

}  // namespace test_support
