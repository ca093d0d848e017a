/*
 * Checks what the service core shows when its own templates supply the UI. One test steps a boot
 * frame by frame and samples the fade's percent text and progress bar on the way to the main menu;
 * the other shows a service message and reads back its text and anchor. Both then require a log
 * without a missing-template warning.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "scene_test_support.hpp"
#include "service/core/scenes/service_message.hpp"

namespace KWO::testing {
namespace {

// Boots a folder without template files: the service core's own templates serve.
class ServiceTemplatesTest : public LoaderFixture {
 protected:
  ServiceTemplatesTest() : LoaderFixture("loader_nofade") {
    table_.Add(StartupWave::AfterFirstScene, "StaticAwake", &SceneLoaderBase::StaticAwake);
  }
};

TEST_F(ServiceTemplatesTest, ACleanBootFadesWithTheBuiltInTemplateAndWarnsOfNoMissingOne) {
  std::vector<std::string> percents;
  bool bar_seen = false;
  // The cap of 200 frames makes a boot that hangs fail on the checks below instead of looping
  // forever. The fade is fetched anew each frame, because early frames may have none.
  for (int i = 0; i < 200 && (SceneLoaderBase::IsLoadingLevel() || Active() != "MainMenu"); ++i) {
    Frames(1);
    auto fade = ServiceFade::agent();
    if (!fade || !fade->children.at(1)->active_self()) continue;
    percents.push_back(fade->children.at(1)->get_component<engine::ui::Text>()->text());
    auto* bar = fade->children.at(2)->transform().child(0).object().get_component<engine::ui::Image>();
    // The bar's fill is read from its right anchor, so an x above 0 in one sampled frame is enough
    // to count it as seen.
    bar_seen = bar_seen || dynamic_cast<engine::ui::RectTransform&>(bar->object().transform()).anchor_max().x > 0;
  }
  EXPECT_EQ(Active(), "MainMenu");
  ASSERT_TRUE(ServiceFade::agent());
  const ServiceFade& fade = *ServiceFade::agent();
  EXPECT_EQ(fade.default_color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(fade.children.size(), 3u);
  EXPECT_FALSE(percents.empty());
  EXPECT_NE(std::find(percents.begin(), percents.end(), "100.0%"), percents.end());
  EXPECT_TRUE(bar_seen);
  EXPECT_FALSE(log_.contains("Prefab not found"));
}

TEST_F(ServiceTemplatesTest, TheServiceMessageTemplateShowsItsTextPlaced) {
  auto message = ServiceMessage::Show("hello");
  ASSERT_TRUE(message);
  message->SetPosition(7);
  EXPECT_EQ(message->object().get_component_in_children<engine::ui::Text>(true)->text(), "hello");
  EXPECT_EQ(dynamic_cast<engine::ui::RectTransform&>(message->object().transform()).anchor_min(),
            (engine::Vector2{0.5F, 0}));
  EXPECT_FALSE(log_.contains("Prefab not found"));
}

}  // namespace
}  // namespace KWO::testing
