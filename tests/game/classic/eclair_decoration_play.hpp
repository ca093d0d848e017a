#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/classic/ekler/ekler_decoration.hpp"
#include "game/shell/kit/plate_handler.hpp"
#include "support/child/scripted_child.hpp"

// The eclair decoration as a child plays it: glazing, decorations, the dish
// handed to the eating scene.
namespace classic_testing::eclairs {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1500;
inline constexpr int kDecorations = 6;
// The child looks at what has just come out before tapping it.
inline constexpr int kLookAround = 30;

// Sugar icing, chocolate, sugar icing; the decorations; the panel's next button.
inline void GlazeAndServe(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("EklerDecoration", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(kLookAround);
  for (const char* bowl : {"сахарная глазурь", "шоколадная глазурь", "сахарная глазурь"}) {
    ASSERT_TRUE(child.wait_until(
        std::string("the glaze open for ") + bowl, [] { return EklerDecoration::Statics().IsGlaze; },
        kLongWait));
    ASSERT_TRUE(child.tap(bowl));
  }
  ASSERT_TRUE(child.wait_active("ingridient", kLongWait));
  child.step(kLookAround);
  for (int decoration = 0; decoration < kDecorations; ++decoration) {
    ASSERT_TRUE(child.tap("ingridient/посыпка"));
    child.step(20);
  }
  ASSERT_EQ(child.find("ingridient/посыпка")->get_component<KWO::PlateHandler>()->GetDecorTransform(), nullptr)
      << "every decoration is on the eclairs";
  auto* banner = child.find("DecorCanvas/BannerPanel")->get_component<engine::ui::RectTransform>();
  ASSERT_TRUE(child.wait_until(
      "the banner panel in", [banner] { return banner->anchored_position().y < -129.9F; }, kLongWait));
  ASSERT_TRUE(child.tap("DecorCanvas/BannerPanel/Next"));
  ASSERT_TRUE(child.wait_for_scene("Eating", kLongWait));
}

}  // namespace classic_testing::eclairs
