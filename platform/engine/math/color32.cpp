/*
 * Packs float colours into bytes, with alpha treated like the other channels.
 */
#include "engine/math/color32.hpp"

#include "engine/math/mathf.hpp"

namespace engine {
namespace {

std::uint8_t to_byte(float channel) {
  // 0.5 scales to 127.5, which ties to the even 128.
  return static_cast<std::uint8_t>(mathf::round_to_int(mathf::clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color32::from_color(Color color) {
  return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
}

}  // namespace engine
