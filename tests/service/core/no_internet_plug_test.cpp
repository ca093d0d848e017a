/*
 * Drives a component that shows an offline plate while the internet is unreachable and takes the
 * UI selection when pressed offline. The fixture starts each test online and builds the component
 * with its plate as a child object. Tests then change the reachability and either run frames, for
 * the repeating check, or press at once, for the check made on the press itself.
 */
#include "service/core/input/no_internet_plug.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/ui_system.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::InternetReachability;
using Utility::NoInternetPlug;

class NoInternetPlugTest : public ServiceTest {
 protected:
  void SetUp() override {
    Boot();
    Reach(InternetReachability::ViaLocalAreaNetwork);
  }
  void Reach(InternetReachability reachability) { engine_.facts().set_internet_reachability(reachability); }
  NoInternetPlug& Plug(bool forAssetBundlesOnly = false) {
    engine::SceneObject& object = engine_.create_object("NoInternet");
    // The object stays inactive until both fields are set, because the component starts its checks
    // when it is enabled and would otherwise do so without a plate.
    object.set_active(false);
    plate_ = &engine_.create_object("Offline", &object.transform());
    NoInternetPlug& plug = object.add_component<NoInternetPlug>();
    plug.plug = plate_->ref();
    plug.forAssetBundlesOnly = forAssetBundlesOnly;
    object.set_active(true);
    return plug;
  }
  void Press(NoInternetPlug& plug) {
    engine::ui::PointerEventData data;
    plug.on_pointer_down(data);
  }
  bool Selected(const NoInternetPlug& plug) { return engine::ui::ui_system().selected() == &plug.object(); }

  engine::SceneObject* plate_ = nullptr;
};

TEST_F(NoInternetPlugTest, ThePlateShowsWithinASecondOfGoingOfflineAndHidesWhenBack) {
  Plug();
  // No frame has run yet, so the plate, created active, was already hidden by a check made on
  // enabling.
  EXPECT_FALSE(plate_->active_self());
  Reach(InternetReachability::NotReachable);
  // Eleven frames of 0.1 s make 1.1 s, just past the one-second limit.
  Frames(11);
  EXPECT_TRUE(plate_->active_self());
  Reach(InternetReachability::ViaCarrierDataNetwork);
  Frames(11);
  EXPECT_FALSE(plate_->active_self());
}

TEST_F(NoInternetPlugTest, DisablingOrPausingStopsTheChecks) {
  NoInternetPlug& plug = Plug();
  engine_.time().set_time_scale(0);
  Reach(InternetReachability::NotReachable);
  Frames(30);
  EXPECT_FALSE(plate_->active_self()) << "the checks run on scaled time";
  engine_.time().set_time_scale(1);
  Frames(11);
  EXPECT_TRUE(plate_->active_self());
  plug.set_enabled(false);
  EXPECT_FALSE(plug.is_invoking());
  Reach(InternetReachability::ViaLocalAreaNetwork);
  Frames(30);
  // Disabling cancels the repeating check but leaves the plate as it was, so it still shows
  // although the connection is back.
  EXPECT_TRUE(plate_->active_self());
}

TEST_F(NoInternetPlugTest, ForContentBundlesOnlyItNeverChecksWhileTheSettingsUseNone) {
  NoInternetPlug& plug = Plug(true);
  // The plate is active from its creation and stays so even though the engine is online, which
  // shows that not even the first check ran.
  EXPECT_TRUE(plate_->active_self());
  EXPECT_FALSE(plug.is_invoking());
  Reach(InternetReachability::NotReachable);
  Press(plug);
  EXPECT_FALSE(Selected(plug));
}

TEST_F(NoInternetPlugTest, APressWhileOfflineSelectsThePlugAndOnlyThen) {
  NoInternetPlug& plug = Plug();
  Press(plug);
  EXPECT_FALSE(Selected(plug));
  Reach(InternetReachability::NotReachable);
  // No frame runs between the change and the press, so the press must read the reachability itself
  // and not rely on the last periodic check.
  Press(plug);
  EXPECT_TRUE(Selected(plug));
}

}  // namespace
}  // namespace KWO::testing
