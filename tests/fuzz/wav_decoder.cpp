// WAV clips from the asset folder and content bundles.
#include "audio_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::decode_clip({data, size}, engine::AudioFormat::kWav);
  return 0;
}
