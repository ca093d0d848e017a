/*
 * Builds a fixed list of tutorial steps from authored transforms, plays them as one tutorial and
 * lets input control it. Steps creates the primitives, start hands them to the tutorial and hooks
 * its update, and OnTutorialUpdate reads the input on each of those updates. Input is therefore
 * handled only while the tutorial raises updates.
 */
#include "game/shell/tutorials/finger_demo.hpp"

#include "engine/input/input_system.hpp"
#include "game/shell/tutorials/drag.hpp"
#include "game/shell/tutorials/drag_n_drop.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "game/shell/tutorials/pose_primitives.hpp"
#include "game/shell/tutorials/swipe.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace KWO {

using namespace KWO_Tutorials;
using engine::tw::LoopType;
using engine::tw::PathMode;
using engine::tw::PathType;

namespace {

constexpr int kEndless = -1;
constexpr int kCatmullRomDragLoops = 3;
constexpr int kWipeLoops = 5;

// Builds a primitive and sets it to loop without end, with the default loop type. Steps that need
// a finite count or another loop type are built by hand in Steps.
template <class P, class... Args>
std::shared_ptr<P> Endless(Args&&... args) {
  auto primitive = std::make_shared<P>(std::forward<Args>(args)...);
  primitive->SetLoops(kEndless);
  return primitive;
}

}  // namespace

std::vector<FingerTutorial::PrimitivePtr> Test::Steps() const {
  // at() throws when an entry is missing, so `array` needs at least two transforms and `array2` at
  // least one. The check for the second entry also guarantees that back() below has an element.
  const auto& at = array.at(0);
  const auto& tap_at = array.at(1);
  const auto& swipe_from = array2.at(0);
  const auto& swipe_to = array.back();
  auto yoyo = std::make_shared<Drag>(array, kDragSeconds, PathType::Linear, PathMode::Full3D);
  yoyo->SetLoops(kEndless, LoopType::Yoyo);
  auto catmull_rom = std::make_shared<Drag>(array, kDragSeconds, PathType::CatmullRom, PathMode::Full3D);
  catmull_rom->SetLoops(kCatmullRomDragLoops);
  auto shake = Endless<Shake>(at);
  shake->SetParent(at);
  auto wipe = std::make_shared<Wipe>(at);
  wipe->SetLoops(kWipeLoops);
  // Only catmull_rom (3 loops) and wipe (5 loops) are finite; the other 20 steps repeat until
  // something moves the tutorial on, such as NextStep.
  return {
      Endless<Drag>(array, kDragSeconds, PathType::Linear, PathMode::Full3D),
      yoyo,
      catmull_rom,
      Endless<DragNDrop>(array, kDragSeconds, PathType::Linear, PathMode::Full3D),
      Endless<DragNDrop>(array, kDragSeconds, PathType::CatmullRom),
      Endless<Swipe>(swipe_from, swipe_to),
      Endless<Tap>(tap_at, false),
      Endless<Tap>(tap_at, true),
      Endless<Swipe>(swipe_from, swipe_to),
      Endless<Swipe>(swipe_from, Directions::Left),
      Endless<Swipe>(swipe_from, Directions::Right),
      Endless<Swipe>(swipe_from, Directions::Up),
      Endless<Swipe>(swipe_from, Directions::Down),
      Endless<Twist>(at, RotationType::ClockWise),
      shake,
      Endless<Twist>(at, RotationType::CounterClockWise),
      Endless<Point>(at, Directions::Right),
      Endless<Point>(at, Directions::Left),
      Endless<Point>(at, Directions::Up),
      Endless<Point>(at, Directions::Down),
      wipe,
      Endless<DoubleTap>(at),
  };
}

void Test::start() {
  FingerManager::Init();
  finger = std::make_shared<FingerTutorial>(Steps());
  // The callback tests its reference to this script, so an update that arrives after the script is
  // gone does nothing.
  finger->SetLoops(kPasses).OnUpdate([self = ref_as<Test>()] {
    if (self) self->OnTutorialUpdate();
  });
  finger->Play();
}

void Test::OnTutorialUpdate() {
  const engine::InputState& input = engine::input();
  const bool touching = input.touch_count() > 0;
  if (input.button_down(engine::PointerButton::Primary) || touching) {
    if (finger->IsPlaying()) {
      finger->Hide();
    } else {
      finger->Show();
    }
  }
  // A touch passes both tests: it first hides or shows the finger and then advances a step. The
  // primary button only does the former, the secondary only the latter.
  if (input.button_down(engine::PointerButton::Secondary) || touching) finger->NextStep();
}

}  // namespace KWO
