/*
 * Boots the scene loader with the update check among its startup hooks and steps frames by hand,
 * so each test decides when and on which thread the plug-in answers. The check adds a loadable
 * that keeps the loader in InitScene until it is done. Tests find that loadable in the loader's
 * list and reach the plug-in's callback proxy through the recorded "check" call. The proxy exists
 * only after Boot and some frames, so UntilChecked has to run before it is used. One test leaves
 * the engine out and works on the loadable alone from two threads.
 */
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/android/native_registry.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "sdk/android/android_stand_ins.hpp"
#include "sdk/android/update_plugin.hpp"
#include "service/content/platform_services/in_app_update.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "audio_fixture.hpp"
#include "support/code_scenes.hpp"
#include "support/temp_folder.hpp"

namespace KWO::testing {
namespace {

using engine::sdk::android::UpdatePlugin;
using Services::InAppUpdate;
using Services::InAppUpdateLoadable;

// Boots the loader fixture with the update check before the first scene and
// the first switch after it; the update plug-in's answers are held.
class InAppUpdateBootTest : public ::testing::Test {
 protected:
  InAppUpdateBootTest() {
    engine_.facts().paths().set_data_dir(data_.path());
    stand_ins_ = engine::sdk::android::install_android_stand_ins(registry_, engine_);
    engine_.scenes().set_content_loader(scenes_);
    stand_ins_.update->delivery().set_mode(engine::android::DeliveryMode::Held);
    table_.Add(StartupWave::BeforeFirstScene, "InAppUpdate.Init", &InAppUpdate::Init);
    table_.Add(StartupWave::AfterFirstScene, "SceneLoaderBase.StaticAwake", &SceneLoaderBase::StaticAwake);
  }
  // A test that changes the platform, the registry or the delivery mode does so before this call,
  // because the startup hooks work with what they find then.
  void Boot() {
    InstallServiceCore(engine_, table_);
    engine_.step();
  }
  void Frames(int frames) { engine_.step_frames(frames, 0.1); }
  std::string Active() { return engine_.scenes().active().name(); }
  // The list holds base pointers, so the cast picks the update loadable. Null means that the check
  // added none, as happens in the editor.
  std::shared_ptr<InAppUpdateLoadable> Loadable() {
    for (const LoadablePtr& loadable : SceneLoaderBase::Loadables()) {
      if (auto update = std::dynamic_pointer_cast<InAppUpdateLoadable>(loadable)) return update;
    }
    return nullptr;
  }
  // Steps until the loader has started the check (after the fade), at most 50 frames.
  void UntilChecked() {
    // After 50 frames, 5 s of engine time, the loop gives up without failing, so a test that needs
    // the proxy has to check it for null.
    for (int i = 0; i < 50 && !CheckedProxy(); ++i) Frames(1);
  }
  engine::android::ProxyPtr CheckedProxy() {
    const auto calls = registry_.calls_of(UpdatePlugin::kClassName, "check");
    return calls.empty() ? nullptr : std::get<engine::android::ProxyPtr>(calls.front().args.front());
  }

  // The order of these members matters: the engine's configuration takes the folder's path, and
  // registry_ refers to state held inside engine_. Destruction runs the other way, so the folder
  // outlives the engine.
  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_{ContentConfig("loader", data_.path())};
  std::shared_ptr<test_support::CodeScenes> scenes_ = std::make_shared<test_support::CodeScenes>();
  engine::android::NativeRegistry& registry_ = engine_.module_state<engine::android::NativeRegistry>();
  engine::sdk::android::AndroidStandIns stand_ins_;
  StartupHookTable table_;
};

TEST_F(InAppUpdateBootTest, ASilentPluginHoldsTheFirstSwitchWithTheDownloadMessageAndASkipReleasesIt) {
  Boot();
  const auto loadable = Loadable();
  ASSERT_NE(loadable, nullptr);
  EXPECT_EQ(loadable->identifier(), "Update application version");
  UntilChecked();
  Frames(1);  // the first frame of the wait
  ASSERT_NE(ServiceMessage::agent(), nullptr);
  EXPECT_TRUE(ServiceMessage::agent()->object().active_self());
  // rfind with start 0 can match only at the beginning, so the result 0 means that the message
  // starts with three dots.
  EXPECT_EQ(ServiceMessage::agent()->message.rfind("...", 0), 0U);
  // Three more seconds pass without an answer, and the switch has to stay held: silence alone does
  // not end the wait.
  Frames(30);
  EXPECT_EQ(Active(), "InitScene");
  EXPECT_FALSE(loadable->isDone());

  EXPECT_EQ(stand_ins_.update->delivery().release_held(), 1U);  // the default answer: skip
  Frames(40);
  EXPECT_TRUE(loadable->isDone());
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(InAppUpdateBootTest, AMissingBridgeEndsTheWaitAtOnceWithTheCheckFailure) {
  // With the class gone before the boot, the call into the plug-in fails. The failure is logged
  // and ends the wait, so the game still reaches its first real scene.
  registry_.remove_class(UpdatePlugin::kClassName);
  Boot();
  Frames(40);
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Check app version"));
}

TEST_F(InAppUpdateBootTest, ProgressBeforeTheTotalIsZeroAndLaterProgressIsTheFractionWithItsSize) {
  Boot();
  const auto loadable = Loadable();
  UntilChecked();
  const engine::android::ProxyPtr proxy = CheckedProxy();
  ASSERT_NE(proxy, nullptr);
  // Bytes arrive before the total is known. A plain 512 / 0 would give infinity, so the loadable
  // has to answer 0 until it has a total.
  registry_.invoke_proxy(proxy, "onLoadProgressAppUpdated", {std::int64_t{512}});
  EXPECT_EQ(loadable->progress(), 0.F);
  EXPECT_FALSE(std::isnan(loadable->progress()));
  registry_.invoke_proxy(proxy, "onBeginLoadAppUpdate", {std::int64_t{2048}});
  // 1024 of 2048 bytes gives 0.5, and the text is built from the same two numbers.
  registry_.invoke_proxy(proxy, "onLoadProgressAppUpdated", {std::int64_t{1024}});
  EXPECT_FLOAT_EQ(loadable->progress(), 0.5F);
  EXPECT_EQ(loadable->GetProgressBytesString(), LoadableObject::BytesToString(1024, 2048));
  // 4096 / 2048 would be 2, so the fraction is limited to 1.
  registry_.invoke_proxy(proxy, "onLoadProgressAppUpdated", {std::int64_t{4096}});
  EXPECT_FLOAT_EQ(loadable->progress(), 1.F);
  EXPECT_EQ(Active(), "InitScene");  // no callback reports the end of a download
}

TEST_F(InAppUpdateBootTest, TheEditorChecksNothing) {
  engine_.facts().set_platform(engine::Platform::Editor);
  Boot();
  EXPECT_EQ(Loadable(), nullptr);
}

TEST(InAppUpdateLoadableTest, ThePluginThreadWritesProgressWhileTheMainThreadReadsSnapshots) {
  InAppUpdateLoadable loadable(nullptr);
  std::atomic<bool> stop{false};
  std::thread plugin([&] {
    // At steps 0, 100 and 200 the totals are 0, 100 and 200, and then they repeat, while the byte
    // count runs up to 999. The reader therefore meets both a zero total and more bytes than the
    // total.
    for (std::int64_t step = 0; !stop.load(); ++step) {
      if (step % 100 == 0) loadable.OnBeginLoadUpdate(step % 300);
      loadable.OnLoadProgressChanged(step % 1000);
    }
  });
  for (int read = 0; read < 20000; ++read) {
    // The first read can come before the plug-in thread has run at all, so a fresh loadable must
    // already give a valid fraction and some text.
    const InAppUpdateLoadable::Progress snapshot = loadable.Snapshot();
    ASSERT_GE(snapshot.progress, 0.F);
    ASSERT_LE(snapshot.progress, 1.F);
    ASSERT_FALSE(snapshot.progressString.empty());
  }
  // The writer is stopped and joined before Dispose, so no callback runs on a loadable that is
  // being disposed of.
  stop.store(true);
  plugin.join();
  loadable.Dispose();
  EXPECT_TRUE(loadable.isDone());
}

}  // namespace
}  // namespace KWO::testing

namespace KWO::testing {
namespace {

TEST_F(InAppUpdateBootTest, ASkipFromThePluginThreadReleasesTheFirstSwitch) {
  // Replaces the Held mode of the constructor: the answer now comes by itself from a worker
  // thread, about 1 ms after the question.
  stand_ins_.update->delivery().set_mode(engine::android::DeliveryMode::Worker);
  stand_ins_.update->delivery().set_delay(std::chrono::milliseconds(1));
  Boot();
  UntilChecked();
  ASSERT_NE(CheckedProxy(), nullptr);
  // The worker runs on real time while frames run on simulated time. Without this wait the 40
  // frames could be over before the answer arrives.
  ASSERT_TRUE(stand_ins_.update->delivery().wait_until_idle(std::chrono::seconds(5)));
  Frames(40);
  EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
}  // namespace KWO::testing
