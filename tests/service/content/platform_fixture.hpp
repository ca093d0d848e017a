#pragma once

#include "audio_fixture.hpp"
#include "engine/android/native_registry.hpp"
#include "sdk/android/android_stand_ins.hpp"

namespace KWO::testing {

// The audio service with the Android plug-in stand-ins, answering at once.
class PlatformServiceTest : public AudioServiceTest {
 protected:
  explicit PlatformServiceTest(const std::string& fixture = "plain") : AudioServiceTest(fixture) {
    stand_ins_ = engine::sdk::android::install_android_stand_ins(
        registry_, engine_, {.delivery = engine::android::DeliveryMode::Synchronous});
  }

  // Needs the inherited engine, which is constructed before this member.
  engine::android::NativeRegistry& registry_ = engine_.module_state<engine::android::NativeRegistry>();
  // Destroyed before the inherited engine that it was installed into.
  engine::sdk::android::AndroidStandIns stand_ins_;
};

}  // namespace KWO::testing
