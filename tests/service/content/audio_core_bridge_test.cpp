/*
 * Checks the bridge that passes a time-scale switch on to the audio groups: the hook in place
 * after start-up sets the flag on each group, and a null or throwing replacement must not let an
 * exception reach the caller.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/hidden_menu/audio_core_bridge.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;
using Audio::AudioStreamContainer;

class AudioCoreBridgeTest : public AudioServiceTest {};

TEST_F(AudioCoreBridgeTest, TheControllersHookCouplesEveryGroupToTheTimeScale) {
  ASSERT_GT(AudioControllerBase::GroupCount(), 0);
  for (bool handle : {true, false}) {
    AudioCoreBridge::ChangeHandleTimeScaleForAudio(handle);
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) EXPECT_EQ(group->HandleTimeScale(), handle);
  }
}

TEST_F(AudioCoreBridgeTest, NoHookOrAFailingHookChangesNothing) {
  AudioCoreBridge::RegisterHandleTimeScale(nullptr);
  EXPECT_NO_THROW(AudioCoreBridge::ChangeHandleTimeScaleForAudio(true));
  // The bridge has to absorb what the hook throws, so callers need no handler of their own.
  AudioCoreBridge::RegisterHandleTimeScale([](bool) { throw std::runtime_error("audio gone"); });
  EXPECT_NO_THROW(AudioCoreBridge::ChangeHandleTimeScaleForAudio(true));
}

}  // namespace
}  // namespace KWO::testing
