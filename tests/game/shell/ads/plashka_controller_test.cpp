#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/android/native_registry.hpp"
#include "engine/app/application_facts.hpp"
#include "engine/app/platform.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/ads/plashka_controller.hpp"
#include "sdk/android/android_stand_ins.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

// A controller whose plate is an image on a UI object, with the Android
// bridge stand-ins installed.
class PlashkaTest : public ShellTest {
 protected:
  // The controller's plate must be set while the holder is still inactive, since the first frame
  // after activation already switches the image off.
  PlashkaTest() {
    engine::sdk::android::install_android_stand_ins(engine_.module_state<engine::android::NativeRegistry>(), engine_);
    plate_ = plate_object_.add_component<engine::ui::Image>().ref_as<engine::ui::Image>();
    controller_.Plashka = plate_;
  }
  void Start() {
    holder_.set_active(true);
    Step();
  }
  engine::ui::RectTransform& PlateRect() { return static_cast<engine::ui::RectTransform&>(plate_object_.transform()); }
  std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    for (const auto& record : log_.records()) {
      if (record.level == engine::LogLevel::Info) lines.push_back(record.message);
    }
    return lines;
  }

  // Declaration order matters here: the controller and the plate object are both built from the
  // holder, so it has to be initialized first.
  engine::SceneObject& holder_ = Inactive("Plashka");
  Plashka_Controller& controller_ = holder_.add_component<Plashka_Controller>();
  engine::SceneObject& plate_object_ = engine_.create_object_with_transform<engine::ui::RectTransform>("Plate", &holder_.transform());
  engine::Ref<engine::ui::Image> plate_;
};

TEST_F(PlashkaTest, StartsHiddenSurvivesLoadsAndShowsOnRequest) {
  holder_.set_active(true);
  EXPECT_EQ(Plashka_Controller::Instance().get(), &controller_) << "set at creation, before the first frame";
  EXPECT_TRUE(plate_->enabled());
  Step();
  EXPECT_FALSE(plate_->enabled());
  EXPECT_EQ(holder_.scene(), engine_.persistent_scene());
  // Loading another scene would destroy the holder if it had not moved to the persistent scene.
  Load("Map");
  ASSERT_TRUE(Plashka_Controller::Instance());
  ASSERT_TRUE(engine::MethodRegistry::instance().invoke(controller_, "Show_Plashka", true));
  EXPECT_TRUE(plate_->enabled());
  controller_.Show_Plashka(false);
  EXPECT_FALSE(plate_->enabled());
}

TEST_F(PlashkaTest, ThePlateIsSizedLikeABannerAtTheScreensDpi) {
  struct Case {
    float dpi;
    float width;
    float height;
  };
  // The height is dpi / 2.8 and the width 6.4 times the height: 160 / 2.8 = 57.142857 and
  // 57.142857 * 6.4 = 365.714286. Doubling the dpi doubles both.
  const Case cases[] = {{160, 365.714286F, 57.142857F}, {320, 731.428571F, 114.285714F}, {480, 1097.142857F, 171.428571F}};
  Start();
  for (const Case& c : cases) {
    // The dpi changes after the start, so the size has to be worked out anew at each call.
    engine_.facts().screen().set_dpi(c.dpi);
    ASSERT_TRUE(engine::MethodRegistry::instance().invoke(controller_, "Get_Size_Banner"));
    EXPECT_NEAR(PlateRect().size_delta().x, c.width, 1e-3) << c.dpi;
    EXPECT_NEAR(PlateRect().size_delta().y, c.height, 1e-3) << c.dpi;
  }
}

TEST_F(PlashkaTest, TheDiagnosticLinesComeInOrderWithTheDisplayMetrics) {
  engine_.facts().set_platform(engine::Platform::Android);
  engine_.facts().screen().set_size(1280, 720);
  PlateRect().set_local_scale({2, 2, 1});
  Start();
  // Drops what the start logged, so the nine lines counted below come from this one call.
  log_.clear();
  controller_.Get_Size_Banner();
  const std::vector<std::string> lines = InfoLines();
  ASSERT_EQ(lines.size(), 9U);
  EXPECT_THAT(lines[0], ::testing::StartsWith("Size Wight  = "));
  EXPECT_THAT(lines[1], ::testing::StartsWith("Size Height  = "));
  EXPECT_EQ(lines[2], "Size WightN  = 1280");
  EXPECT_EQ(lines[3], "Size HeightN  = 720");
  EXPECT_EQ(lines[4], "Size plashka   111  = (2, 2, 1)");
  EXPECT_EQ(lines[5], "Size plashka   222  = (2, 2, 1)");
  EXPECT_THAT(lines[6], ::testing::StartsWith("Size banner  = ("));
  EXPECT_EQ(lines[7], "works");
  // The height comes first and the width second, the reverse of the size delta's order.
  EXPECT_EQ(lines[8], "57.142857 365.7143");
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 0U);
}

TEST_F(PlashkaTest, OffAndroidTheMetricsAreZeroWithAWarning) {
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  Start();
  EXPECT_NO_THROW(controller_.Get_Size_Banner());
  EXPECT_TRUE(log_.contains("Size WightN  = 0"));
  EXPECT_TRUE(log_.contains("Size HeightN  = 0"));
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1U);
  EXPECT_NEAR(PlateRect().size_delta().x, 365.714286F, 1e-3) << "the plate is still sized";
  // A second call must not add a warning, so the count stays at 1 and does not grow with use.
  controller_.Get_Size_Banner();
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1U) << "the bridge is asked once";
}

}  // namespace
}  // namespace KWO::testing
