#pragma once

#include <string>
#include <string_view>

#include "engine/audio/generated_clips.hpp"
#include "engine/core/scene_object.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "game/shell/shell_fixture.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace Rolls::testing {

// The shell's test engine with silent clips of chosen lengths known to
// localization, for the rolls' scripts built in code.
class RollsTest : public KWO::testing::ShellTest {
 protected:
  using ShellTest::ShellTest;

  static void AddClip(std::string name, double seconds) {
    KWO::LocalizationManager::AddSound(engine::make_silence(std::move(name), seconds, 48000, 1), false);
  }
  static bool Playing(std::string_view name, KWO::StreamGroup group) {
    return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
  }
  template <class T>
  T& Add(const std::string& name) {
    return engine_.create_object(name).add_component<T>();
  }
};

}  // namespace Rolls::testing
