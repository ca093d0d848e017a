#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <thread>
#include <unistd.h>
#include <vector>

#include "audio_fixture.hpp"
#include "engine/audio/sdl_audio_backend.hpp"
#include "engine/io/file_system.hpp"

namespace engine::testing {
namespace {

// Points SDL's audio at the disk driver for one test.
struct DiskAudioDriver {
  explicit DiskAudioDriver(const std::filesystem::path& file) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  ~DiskAudioDriver() {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) ::unsetenv(name);
  }
};

// The device backend against SDL's "disk" driver, which writes the mix to a
// file instead of a sound card: a looping half-scale tone reaches the file.
TEST_F(AudioTest, DeviceBackendWritesTheMixThroughSdl) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("sdl-disk-audio-" + std::to_string(::getpid()) + ".raw");
  const DiskAudioDriver driver(file);
  auto device = SdlAudioBackend::open();
  if (!device) GTEST_SKIP() << "this SDL build has no disk audio driver";
  audio().set_backend(std::move(device));

  auto& source = add_source(make_tone("tone", 0.25, 440, 48000, 1, 0.5f));
  source.set_loop(true);
  source.play();
  // Bounded wall time, no timing assertion: run frames until enough of the mix is on disk.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  constexpr std::uintmax_t kEnoughBytes = 48000 * 2 * sizeof(float) / 4;
  while (std::chrono::steady_clock::now() < deadline &&
         (!std::filesystem::exists(file) || std::filesystem::file_size(file) < kEnoughBytes)) {
    step();
    std::this_thread::yield();
  }
  audio().set_backend(std::make_unique<NullAudioBackend>());  // closes the device, flushing the file

  const auto bytes = fs::read_bytes(file.string());
  std::filesystem::remove(file);
  ASSERT_TRUE(bytes);
  ASSERT_GE(bytes->size(), kEnoughBytes);
  std::vector<float> samples(bytes->size() / sizeof(float));
  std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::testing
