/*
 * Plays the eclairs' dough scene and decoration scene, then waits for the map. The dough is one
 * long run through the step counter of the Ekler scene: most moves wait for an exact step, then
 * for the object to be well on the screen, then tap it. Slicing and whisking also watch the
 * scene's own flags, because several inputs fall within one step. The small helpers return nothing
 * and end only themselves on a failed ASSERT, so the longer functions ask HasFatalFailure after
 * the multi-input parts.
 */
#include "eclair_play.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "game/classic/ekler/ekler_decoration.hpp"
#include "game/shell/kit/plate_handler.hpp"

namespace classic_testing::eclairs {

namespace {

// Must match what the plate holds: GlazeAndServe expects no decoration to be left after this many
// taps.
constexpr int kDecorations = 6;
// The child looks at what has just come out before tapping it.
constexpr int kLookAround = 30;

// Without a scene instance the result is -100, which equals none of the steps waited for, so a
// wait simply goes on polling.
int StepNow() { return Ekler::Instance() ? Ekler::Statics().action : -100; }

::testing::AssertionResult WaitStep(ScriptedChild& child, int step, const char* what) {
  return child.wait_until("the eclair step " + std::to_string(step) + " for " + what,
                          [step] { return StepNow() == step; }, kLongWait);
}

// The object stands well inside the screen (the camera moves between the steps).
bool OnScreen(const ScriptedChild& child, const char* object) {
  // A margin keeps the object away from the very edge, so one that is just sliding into view does
  // not count yet.
  constexpr float kMargin = 0.05F;
  const auto* found = child.find(object);
  // A missing object or camera reads as not visible, which lets callers poll through scene
  // changes.
  if (!found || !engine::Camera::main_camera()) return false;
  return child.on_screen(child.screen_point(*found), kMargin);
}

// Taps the object once the child can see it.
void TapWhenSeen(ScriptedChild& child, const char* object) {
  ASSERT_TRUE(child.wait_until(std::string(object) + " on the screen", [&] { return OnScreen(child, object); },
                               kLongWait));
  ASSERT_TRUE(child.tap(object));
}

// Waits for the step, then taps the object.
void TapAt(ScriptedChild& child, int step, const char* object) {
  // If the step never comes, this returns before the tap, so the object is not touched at the
  // wrong step.
  ASSERT_TRUE(WaitStep(child, step, object));
  TapWhenSeen(child, object);
}

// Five presses and releases anywhere cut the butter into six pieces, which fall into the pan.
void SliceButter(ScriptedChild& child) {
  auto* scene = Ekler::Instance().get();
  ASSERT_TRUE(child.wait_until("slicing", [scene] { return scene->slicing.IsSlicer; }, kLongWait));
  // The point is taken once, before the first cut, and serves all five presses.
  const auto anywhere = child.screen_point(*child.find("butter"));
  for (int cut = 0; cut < 5; ++cut) {
    child.press(anywhere);
    child.step(3);
    child.release(anywhere);
    // With the 3 held frames each cut takes 43 frames, 215 for the five.
    child.step(40);
  }
  // More than two entries in the collider are enough; the wait does not ask for all six pieces.
  ASSERT_TRUE(child.wait_until("the butter in the pan", [scene] { return scene->EnterCollider > 2; }, kLongWait));
}

// Three strokes of the spoon, each once the one before has ended.
void Whisk(ScriptedChild& child, int step) {
  auto* scene = Ekler::Instance().get();
  for (int stroke = 0; stroke < 3; ++stroke) {
    ASSERT_TRUE(child.wait_until("the spoon free at step " + std::to_string(step), [scene, step] {
      // The step is compared first: were the instance gone, StepNow would give -100 and `scene`
      // would not be read.
      return StepNow() == step && !scene->IsSpoonAnimationPlay;
    }, kLongWait));
    TapWhenSeen(child, "ложка");
    // Two frames for the scene to take the tap before the next pass looks at the animation flag
    // again.
    child.step(2);
  }
}

}  // namespace

void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Ekler"));
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(150);  // the camera reaches the jug
  TapAt(child, 1, "кувшин");
  TapAt(child, 4, "water");
  // Wait and tap are separate here, unlike in TapAt, so that the camera's turn fits between them.
  ASSERT_TRUE(WaitStep(child, 7, "the butter"));
  child.step(150);  // the camera turns to the butter
  TapWhenSeen(child, "butter/масло");
  SliceButter(child);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, 9, "солонка");
  TapAt(child, 12, "выключатель");
  TapAt(child, 14, "muka");
  // The step alone does not make the spoon tappable; its collider must be enabled as well. A
  // missing instance or spoon counts as not ready.
  ASSERT_TRUE(child.wait_until("the spoon ready", [] {
    auto* spoon = Ekler::Instance() ? Ekler::Instance()->SpoonObject.get() : nullptr;
    return StepNow() == Ekler::kDoughWhiskStep && spoon && spoon->get_component<engine::BoxCollider2D>()->enabled();
  }, kLongWait));
  Whisk(child, Ekler::kDoughWhiskStep);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, 23, "выключатель");
  const char* eggs[] = {"яйцо", "яйцо (1)", "яйцо (2)", "яйцо (3)", "яйцо (4)"};
  // Each egg has its own step, the first at kEggsStep and the next one higher. The array has five
  // names, so kEggs must not exceed 5.
  for (int k = 0; k < Ekler::kEggs; ++k) TapAt(child, Ekler::kEggsStep + k, eggs[k]);
  Whisk(child, Ekler::kEggWhiskStep);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, 33, "шприц");
  TapAt(child, 36, "протвень");
  ASSERT_TRUE(WaitStep(child, 40, "the oven timer"));
  auto* panel = child.find("TimerInOven");
  // The panel grows into place, so its scale is polled against a threshold just under the final
  // size instead of an exact value.
  ASSERT_TRUE(child.wait_until("the timer panel in", [panel] { return panel->transform().local_scale().x > 0.944F; },
                               kLongWait));
  for (int tap = 0; tap < 5; ++tap) TapWhenSeen(child, "plus");
  ASSERT_TRUE(WaitStep(child, 43, "the baked eclairs"));
  child.step(60);  // the door opens
  // The same tray that went in at step 36 is tapped again to continue after baking.
  TapWhenSeen(child, "протвень");
  TapAt(child, 46, "шприц");
}

// Sugar icing, chocolate, sugar icing; the decorations; the panel's next button.
void GlazeAndServe(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("EklerDecoration", kLongWait));
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(kLookAround);
  for (const char* bowl : {"сахарная глазурь", "шоколадная глазурь", "сахарная глазурь"}) {
    // Each bowl waits for the glaze to be open again, as the three glazes go on one after another.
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

void PlayToTheMap(ScriptedChild& child) {
  PlayDough(child);
  if (::testing::Test::HasFatalFailure()) return;
  GlazeAndServe(child);
  if (::testing::Test::HasFatalFailure()) return;
  // GlazeAndServe has already seen the eating scene, so only the return to the map is left to wait
  // for.
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
}

}  // namespace classic_testing::eclairs
