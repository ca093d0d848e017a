#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "support/child/scripted_child.hpp"

// The eclairs as a child plays them, from the dough scene to the decoration
// scene. The child watches the scene's step to choose its next tap.
namespace classic_testing::eclairs {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1500;

inline int StepNow() { return Ekler::Instance() ? Ekler::Statics().action : -100; }

inline ::testing::AssertionResult WaitStep(ScriptedChild& child, int step, const char* what) {
  return child.wait_until("the eclair step " + std::to_string(step) + " for " + what,
                          [step] { return StepNow() == step; }, kLongWait);
}

// Waits for the step, then taps the object.
inline void TapAt(ScriptedChild& child, int step, const char* object) {
  ASSERT_TRUE(WaitStep(child, step, object));
  ASSERT_TRUE(child.tap(object));
}

// Five presses and releases anywhere cut the butter into six pieces, which fall into the pan.
inline void SliceButter(ScriptedChild& child) {
  auto* scene = Ekler::Instance().get();
  ASSERT_TRUE(child.wait_until("slicing", [scene] { return scene->slicing.IsSlicer; }, kLongWait));
  const auto anywhere = child.screen_point(*child.find("butter"));
  for (int cut = 0; cut < 5; ++cut) {
    child.press(anywhere);
    child.step(3);
    child.release(anywhere);
    child.step(40);
  }
  ASSERT_TRUE(child.wait_until("the butter in the pan", [scene] { return scene->EnterCollider > 2; }, kLongWait));
}

// Three strokes of the spoon, each once the one before has ended.
inline void Whisk(ScriptedChild& child, int step) {
  auto* scene = Ekler::Instance().get();
  for (int stroke = 0; stroke < 3; ++stroke) {
    ASSERT_TRUE(child.wait_until("the spoon free at step " + std::to_string(step), [scene, step] {
      return StepNow() == step && !scene->IsSpoonAnimationPlay;
    }, kLongWait));
    ASSERT_TRUE(child.tap("ложка"));
    child.step(2);
  }
}

inline void PlayDough(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("Ekler"));
  ASSERT_TRUE(child.wait_fade_gone());
  child.step(150);  // the camera reaches the jug
  TapAt(child, 1, "кувшин");
  TapAt(child, 4, "water");
  ASSERT_TRUE(WaitStep(child, 7, "the butter"));
  child.step(150);  // the camera turns to the butter
  ASSERT_TRUE(child.tap("butter/масло"));
  SliceButter(child);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, 9, "солонка");
  TapAt(child, 12, "выключатель");
  TapAt(child, 14, "muka");
  ASSERT_TRUE(child.wait_until("the spoon ready", [] {
    auto* spoon = Ekler::Instance() ? Ekler::Instance()->SpoonObject.get() : nullptr;
    return StepNow() == Ekler::kDoughWhiskStep && spoon && spoon->get_component<engine::BoxCollider2D>()->enabled();
  }, kLongWait));
  Whisk(child, Ekler::kDoughWhiskStep);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, 23, "выключатель");
  const char* eggs[] = {"яйцо", "яйцо (1)", "яйцо (2)", "яйцо (3)", "яйцо (4)"};
  for (int k = 0; k < Ekler::kEggs; ++k) TapAt(child, Ekler::kEggsStep + k, eggs[k]);
  Whisk(child, Ekler::kEggWhiskStep);
  if (::testing::Test::HasFatalFailure()) return;
  TapAt(child, 33, "шприц");
  TapAt(child, 36, "протвень");
  ASSERT_TRUE(WaitStep(child, 40, "the oven timer"));
  auto* panel = child.find("TimerInOven");
  ASSERT_TRUE(child.wait_until("the timer panel in", [panel] { return panel->transform().local_scale().x > 0.944F; },
                               kLongWait));
  for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(child.tap("plus"));
  ASSERT_TRUE(WaitStep(child, 43, "the baked eclairs"));
  child.step(60);  // the door opens
  ASSERT_TRUE(child.tap("протвень"));
  TapAt(child, 46, "шприц");
  ASSERT_TRUE(child.wait_for_scene("EklerDecoration", kLongWait));
}

}  // namespace classic_testing::eclairs
