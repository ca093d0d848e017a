/*
 * Tests the single gestures a finger can perform, each driven by a primitive whose tween times the
 * gesture while the skeleton shows the animation. Watch appends counting callbacks to a
 * primitive's lists, and Start then gives it a finger, notes the time and plays it, so Watch has
 * to come first. Expected times are sums of animation lengths, moves and delays, with a tolerance
 * of a few fine frames because the clock moves in whole frames. Other tests cover how a primitive
 * behaves when paused, killed or tied to a parent transform.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finger_fixture.hpp"
#include "game/shell/tutorials/drag.hpp"
#include "game/shell/tutorials/drag_n_drop.hpp"
#include "game/shell/tutorials/pose_primitives.hpp"
#include "game/shell/tutorials/swipe.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace KWO::testing {
namespace {

using namespace KWO_Tutorials;
using engine::Vector3;

struct Trace {
  int starts = 0;
  int steps = 0;
  int completes = 0;
  // Seconds since Start, or -1 while the event has not happened. A later start does not overwrite
  // started_at, but a later completion does overwrite completed_at.
  double started_at = -1;
  double completed_at = -1;
};

class PrimitiveTest : public FingerTest {
 protected:
  void Watch(TutorialPrimitiveBase& primitive, Trace& trace) {
    // The callbacks keep a reference to the trace, so the trace has to outlive the playing
    // primitive.
    primitive.onStartCallbacks.push_back([this, &trace] {
      if (trace.starts++ == 0) trace.started_at = Now() - t0_;
    });
    primitive.onStepCompleteCallbacks.push_back([&trace] { ++trace.steps; });
    primitive.onCompleteCallbacks.push_back([this, &trace] {
      ++trace.completes;
      trace.completed_at = Now() - t0_;
    });
  }
  void Start(TutorialPrimitiveBase& primitive) {
    finger_ = NewFinger();
    // The finger is set before Play because the primitive moves and animates it, and t0_ is read
    // just before Play so that trace times count from that moment.
    primitive.SetFinger(finger_);
    t0_ = Now();
    primitive.Play();
  }

  engine::Ref<Finger> finger_;
  double t0_ = 0;
};

TEST_F(PrimitiveTest, TapLoopsTimeTheStepOnTheCarrier) {
  auto tap = std::make_shared<Tap>(Vector3(1, 2, 0));
  Trace trace;
  Watch(tap->SetLoops(3), trace);
  Start(*tap);
  EXPECT_EQ(Playing(finger_), "Tap");
  EXPECT_TRUE(finger_->object().active_self());
  EXPECT_EQ(finger_->transform().position(), Vector3(1, 2, 0));
  // Loops repeat inside one play, so three loops give one start, three step completions and one
  // completion. The extra second checks that nothing more follows.
  Run(3 * Length("Tap") + 1);
  EXPECT_EQ(trace.starts, 1);
  EXPECT_EQ(trace.steps, 3);
  EXPECT_EQ(trace.completes, 1);
  EXPECT_NEAR(trace.completed_at, 3 * Length("Tap"), 2 * kFineDt);

  auto endless = std::make_shared<Tap>(Vector3(0, 0, 0), true);
  Trace forever;
  Watch(endless->SetLoops(-1), forever);
  Start(*endless);
  EXPECT_EQ(Playing(finger_), "Tap_Scaling");
  Run(10 * Length("Tap"));
  EXPECT_EQ(forever.completes, 0);
  EXPECT_GE(forever.steps, 9);
}

TEST_F(PrimitiveTest, PauseFreezesTheSkeletonWhileTheCarrierKeepsCounting) {
  auto tap = std::make_shared<Tap>(Vector3(0, 0, 0));
  Trace trace;
  Watch(tap->SetLoops(2), trace);
  Start(*tap);
  Run(0.1);
  tap->Pause();
  const float frozen = finger_->skeleton->state()->current(0)->track_time();
  Run(0.3);
  EXPECT_FLOAT_EQ(finger_->skeleton->state()->current(0)->track_time(), frozen);
  // The pause stops only the skeleton: completion still comes two tap lengths after the start, as
  // if nothing had been paused.
  Run(2 * Length("Tap"));
  EXPECT_EQ(trace.completes, 1);
  EXPECT_NEAR(trace.completed_at, 2 * Length("Tap"), 2 * kFineDt);
}

struct CarrierCase {
  const char* label;
  std::function<std::shared_ptr<TutorialPrimitiveBase>()> make;
  const char* animation;
  // Name of the animation whose length times the tween, which can differ from the one shown: a
  // left swipe plays Swipe_Left but lasts as long as Swipe_Up.
  const char* length_of;
};

TEST_F(PrimitiveTest, EachCarrierPlaysItsAnimationOverItsLength) {
  const Vector3 at(2, 1, 0);
  const std::vector<CarrierCase> cases = {
      {"Tap", [&] { return std::make_shared<Tap>(at); }, "Tap", "Tap"},
      {"Tap scaling", [&] { return std::make_shared<Tap>(at, true); }, "Tap_Scaling", "Tap"},
      {"DoubleTap", [&] { return std::make_shared<DoubleTap>(at, true); }, "Double_Tap", "Double_Tap"},
      {"Point default", [&] { return std::make_shared<Point>(at); }, "Point_Right", "Point_Up"},
      {"Point up", [&] { return std::make_shared<Point>(at, Directions::Up); }, "Point_Up", "Point_Up"},
      {"Shake", [&] { return std::make_shared<Shake>(at); }, "Shake", "Shake"},
      {"Twist", [&] { return std::make_shared<Twist>(at, RotationType::CounterClockWise); },
       "Twist_CounterClockWise", "Twist_ClockWise"},
      {"Wipe", [&] { return std::make_shared<Wipe>(at); }, "Wipe", "Wipe"},
      {"Zoom", [&] { return std::make_shared<Zoom>(at, ZoomType::Out); }, "Zoom_Out", "Zoom_In"},
      {"Swipe", [&] { return std::make_shared<Swipe>(at, Directions::Left); }, "Swipe_Left", "Swipe_Up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto primitive = c.make();
    Trace trace;
    Watch(*primitive, trace);
    Start(*primitive);
    EXPECT_EQ(Playing(finger_), c.animation);
    EXPECT_TRUE(finger_->skeleton->state()->current(0)->loop());
    EXPECT_EQ(finger_->transform().position(), at);
    ASSERT_TRUE(StepUntil([&] { return trace.completes > 0; }));
    EXPECT_NEAR(trace.completed_at, Length(c.length_of), 2 * kFineDt);
    finger_->Release();
  }
}

TEST_F(PrimitiveTest, TapNHoldWithoutDurationHoldsForAThousandSecondsAndLogsIt) {
  auto hold = std::make_shared<TapNHold>(Vector3(0, 0, 0));
  Trace trace;
  Watch(*hold, trace);
  Start(*hold);
  EXPECT_TRUE(log_.contains("TapNHold duration: 1000"));
  // A hold without a duration is a tween of 1000 s, so it is long but finite. The press plays
  // once, then the looping idle pose takes over.
  EXPECT_FLOAT_EQ(hold->tween.duration(), FingerUtils::INFINITY_SECONDS);
  EXPECT_EQ(Playing(finger_), "Tap_Down");
  Run(Length("Tap_Down") + 0.05);
  EXPECT_EQ(Playing(finger_), "Tap_Down_Idle");
  EXPECT_TRUE(finger_->skeleton->state()->current(0)->loop());
  EXPECT_EQ(trace.completes, 0);
}

TEST_F(PrimitiveTest, DragWaitsForItsDelayButDragNDropIgnoresIt) {
  const std::vector<Vector3> points = {{0, 0, 0}, {4, 0, 0}};
  auto drag = std::make_shared<Drag>(points, 1.0F);
  Trace dragged;
  Watch(drag->SetDelay(2), dragged);
  // The 2 s delay comes first and the 1 s move after it, so the drag starts at 2 s and completes
  // at 3 s. The finger already shows the held pose while it waits.
  Start(*drag);
  EXPECT_EQ(Playing(finger_), "Tap_Down_Idle");
  ASSERT_TRUE(StepUntil([&] { return dragged.starts > 0; }));
  EXPECT_NEAR(dragged.started_at, 2, 2 * kFineDt);
  ASSERT_TRUE(StepUntil([&] { return dragged.completes > 0; }));
  EXPECT_NEAR(dragged.completed_at, 3, 2 * kFineDt);
  EXPECT_NEAR(finger_->transform().position().x, 4, 1e-3);

  auto drop = std::make_shared<DragNDrop>(Vector3(0, 0, 0), Vector3(4, 0, 0), 1.0F);
  Trace dropped;
  Watch(drop->SetDelay(2), dropped);
  Start(*drop);
  ASSERT_TRUE(StepUntil([&] { return dropped.starts > 0; }));
  EXPECT_NEAR(dropped.started_at, 0, 2 * kFineDt);
}

TEST_F(PrimitiveTest, IntervalSwipeChoosesItsAnimationFromTheTravel) {
  struct Case {
    Vector3 start;
    Vector3 end;
    const char* animation;
  };
  // The axis with the longer travel decides: (1, 3) is a swipe up, and (-3, -1) a swipe left.
  // Equal travel on both axes, as in (2, 2), counts as horizontal.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {1, 3, 0}, "Swipe_Up_Stationary"},    {{0, 3, 0}, {1, 0, 0}, "Swipe_Down_Stationary"},
      {{3, 1, 0}, {0, 0, 0}, "Swipe_Left_Stationary"},  {{0, 0, 0}, {3, 1, 0}, "Swipe_Right_Stationary"},
      {{0, 0, 0}, {2, 2, 0}, "Swipe_Right_Stationary"},
  };
  for (const auto& c : cases) {
    auto swipe = std::make_shared<Swipe>(c.start, c.end);
    Start(*swipe);
    EXPECT_EQ(Playing(finger_), c.animation);
    EXPECT_EQ(finger_->transform().position(), c.start);
    Run(Length("Swipe_Up") + 0.05);
    EXPECT_EQ(finger_->transform().position(), c.end) << c.animation;
    finger_->Release();
  }
}

TEST_F(PrimitiveTest, PausingASwipeAlsoHoldsItsTween) {
  auto swipe = std::make_shared<Swipe>(Vector3(0, 0, 0), Vector3(6, 0, 0));
  Trace trace;
  Watch(*swipe, trace);
  Start(*swipe);
  Run(Length("Swipe_Up") / 2);
  swipe->Pause();
  const Vector3 held = finger_->transform().position();
  EXPECT_FLOAT_EQ(finger_->skeleton->time_scale, 0);
  // Time enough to finish the remaining half of the swipe four times over, so a tween that kept
  // running would have moved the finger and completed.
  Run(2 * Length("Swipe_Up"));
  EXPECT_EQ(finger_->transform().position(), held);
  EXPECT_EQ(trace.completes, 0);
}

TEST_F(PrimitiveTest, DragNDropWaypointCallbacksJoinTheStepCompleteOnes) {
  auto drop = std::make_shared<DragNDrop>(Vector3(0, 0, 0), Vector3(2, 0, 0), 0.5F);
  int ends = 0;
  drop->OnWayPointChange([&] { ++ends; }).SetLoops(2);
  // The callback goes to the step-complete list instead of its own, so it fires once at the end of
  // each loop, twice here.
  EXPECT_TRUE(drop->onWaypointChangeCallbacks.empty());
  Start(*drop);
  Run(2 * (2 * Length("Tap_Down") + 0.5) + 0.1);
  EXPECT_EQ(ends, 2);
}

TEST_F(PrimitiveTest, DragNDropPressesMovesAndReleasesEachLoop) {
  auto drop = std::make_shared<DragNDrop>(Vector3(0, 0, 0), Vector3(2, 0, 0), 1.0F);
  Trace trace;
  std::vector<std::string> after_move;
  Watch(drop->SetLoops(2), trace);
  Start(*drop);
  StepFine();  // the press sets the animation as it starts
  EXPECT_EQ(Playing(finger_), "Tap_Down");
  ASSERT_TRUE(StepUntil([&] { return Playing(finger_) == "Tap_Up"; }));
  // One loop is press, 1 s move and release. Press and release each last one Tap_Down length, so
  // Tap_Up begins at Tap_Down + 1 and two loops end at 2 * (2 * Tap_Down + 1).
  EXPECT_NEAR(Now() - t0_, Length("Tap_Down") + 1, 2 * kFineDt);
  EXPECT_EQ(trace.starts, 2);  // the press, then the move
  ASSERT_TRUE(StepUntil([&] { return trace.completes > 0; }));
  // Press and move each report a start in both loops, 2 * 2 = 4, while a step completes once per
  // loop.
  EXPECT_EQ(trace.starts, 4);
  EXPECT_EQ(trace.steps, 2);
  EXPECT_EQ(trace.completes, 1);
  EXPECT_NEAR(trace.completed_at, 2 * (2 * Length("Tap_Down") + 1), 3 * kFineDt);
  Run(Length("Tap_Up") + 0.05);
  EXPECT_EQ(Playing(finger_), "Idle");
  EXPECT_FALSE(finger_->skeleton->state()->current(0)->loop());
}

TEST_F(PrimitiveTest, KillingADragNDropCompletesOnlyAFiniteOne) {
  for (const int loops : {2, -1}) {
    auto drop = std::make_shared<DragNDrop>(Vector3(0, 0, 0), Vector3(2, 0, 0), 1.0F);
    Trace trace;
    Watch(drop->SetLoops(loops), trace);
    Start(*drop);
    Run(0.5);
    // Killing in the first loop still completes a finite drop once; an endless one reports no
    // completion.
    drop->Kill();
    EXPECT_EQ(trace.completes, loops > 0 ? 1 : 0) << loops;
    EXPECT_FALSE(drop->drag.is_active());
    finger_->Release();
  }
}

TEST_F(PrimitiveTest, ZoomKeepsItsQuirks) {
  auto zoom = std::make_shared<Zoom>(Vector3(0, 0, 0), ZoomType::In);
  int on_complete_calls = 0;
  zoom->OnComplete([&] { ++on_complete_calls; }).SetLoops(1);
  Start(*zoom);
  // OnComplete on a Zoom adds an update callback: there are no calls right after Play, and some
  // once frames have run.
  EXPECT_EQ(on_complete_calls, 0);
  Run(0.05);
  EXPECT_GT(on_complete_calls, 0);  // it went to the update callbacks
  // Creating the tweens again adds a second set of callbacks on top of the first, which is why the
  // log line is written twice when the loop ends.
  zoom->CreateTweens();
  Run(Length("Zoom_In") + 0.05);
  // Two creations: two "Step Complete" callbacks on the last loop's end.
  std::size_t logged = 0;
  for (const auto& record : log_.records()) logged += record.message == "Step Complete" ? 1 : 0;
  EXPECT_EQ(logged, 2U);
  zoom->Complete();
  EXPECT_TRUE(zoom->tween.is_none());
}

// How SetParent ties the finger to the parent, per primitive.
struct ParentCase {
  const char* label;
  std::function<std::shared_ptr<TutorialPrimitiveBase>(const engine::Ref<Finger>&,
                                                       const engine::Ref<engine::Transform>&)>
      make;
  bool parented_at_once;
  // True when the finger is a child of the parent once Play returns. TapNHold reparents only at
  // that point, not in SetParent.
  bool parented_when_played;
  // True when the finger ends up exactly on the parent after it moves. This is separate from
  // parenting: Tap follows without being a child, while Zoom is a child but does not sit on the
  // parent.
  bool follows;
};

template <class P, class... Args>
std::shared_ptr<TutorialPrimitiveBase> Parented(const engine::Ref<Finger>& finger,
                                                const engine::Ref<engine::Transform>& parent,
                                                Args&&... args) {
  auto primitive = std::make_shared<P>(std::forward<Args>(args)...);
  // The finger comes before the parent because some primitives reparent it inside SetParent.
  primitive->SetFinger(finger);
  primitive->SetParent(parent);
  return primitive;
}

TEST_F(PrimitiveTest, SetParentFollowsOrReparentsPerPrimitive) {
  const Vector3 at(5, 0, 0);
  using F = engine::Ref<Finger>;
  using T = engine::Ref<engine::Transform>;
  const std::vector<ParentCase> cases = {
      {"Tap", [&](const F& f, const T& p) { return Parented<Tap>(f, p, at); }, false, false, true},
      {"DoubleTap", [&](const F& f, const T& p) { return Parented<DoubleTap>(f, p, at); }, false, false,
       true},
      {"Point", [&](const F& f, const T& p) { return Parented<Point>(f, p, at); }, false, false, true},
      {"Shake", [&](const F& f, const T& p) { return Parented<Shake>(f, p, at); }, false, false, true},
      {"Wipe", [&](const F& f, const T& p) { return Parented<Wipe>(f, p, at); }, false, false, true},
      {"TapNHold", [&](const F& f, const T& p) { return Parented<TapNHold>(f, p, at, 5.0F); }, false, true,
       true},
      {"Twist", [&](const F& f, const T& p) { return Parented<Twist>(f, p, at, RotationType::ClockWise); },
       true, true, true},
      {"Zoom", [&](const F& f, const T& p) { return Parented<Zoom>(f, p, at, ZoomType::In); }, true, true,
       false},
      {"Drag",
       [&](const F& f, const T& p) {
         return Parented<Drag>(f, p, std::vector<Vector3>{at, at}, 5.0F);
       },
       true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Transform& parent = Marker("tool", Vector3(1, 1, 0));
    finger_ = NewFinger();
    finger_->transform().set_parent(nullptr);
    finger_->transform().set_position(Vector3(7, 7, 0));
    auto primitive = c.make(finger_, parent.ref_as<engine::Transform>());
    EXPECT_EQ(finger_->transform().parent() == &parent, c.parented_at_once);
    EXPECT_EQ(finger_->transform().position(), Vector3(7, 7, 0));  // the world position is kept
    primitive->Play();
    EXPECT_EQ(finger_->transform().parent() == &parent, c.parented_when_played);
    // Moving the parent after Play tells the two apart: a follower lands on (-2, 3, 0), while the
    // others are somewhere else. The 5 s given to TapNHold and Drag keeps them running during the
    // check.
    parent.set_position(Vector3(-2, 3, 0));
    StepFine(2);
    const Vector3 position = finger_->transform().position();
    EXPECT_EQ(position == parent.position(), c.follows) << position.x << "," << position.y;
    primitive->Kill();
    finger_->Release();
    EXPECT_EQ(finger_->transform().parent() == &parent, c.parented_when_played);  // kept in the pool
  }
}

}  // namespace
}  // namespace KWO::testing
