#pragma once

namespace engine {

// What the mixer produces: 48 000 Hz stereo float32 in blocks of 1024 frames.
inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;
inline constexpr int kOutputBufferFrames = 1024;

// A position this close to a clip's end (in source samples) counts as the
// end, so float frame times such as 1/60 end on the expected frame.
inline constexpr double kEndTolerance = 1e-6;

// Gain changes move at most this much per output frame: a full swing takes 5 ms.
inline constexpr float kGainStepPerFrame = 1.0f / (0.005f * kOutputRate);

}  // namespace engine
