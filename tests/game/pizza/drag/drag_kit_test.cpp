/*
 * Puts the draggable tools of the pizza game through press, drag and release and checks what
 * follows: event order, the flight to the target or back, and the effects on target, aim, sprite
 * and scroll list. Tool applies its lambda to the fields before the tool's own setup reads them.
 * Tests then call on_pointer_down, OnDrag and on_pointer_up with world positions, or inject a
 * pointer in screen coordinates. Raised events collect in trace_. Flights play over frames, so
 * Step has to run before an end position is checked.
 */
#include <algorithm>
#include <cmath>

#include "drag_fixture.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/pizza/drag/drag_n_drop_ui.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Vorlo::DragNDropUI;

using Strings = std::vector<std::string>;

struct DropCase {
  engine::Vector3 target;
  bool success;
};

class DropDistanceTest : public DragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropDistanceTest, TheDropTestMeasuresXAndYOnlyAndIncludesTheDistance) {
  target_->transform().set_position(GetParam().target);
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) {
    drag.moveMomentarily = true;
    // With a limit of 5, a target at (3, 4, -20) is sqrt(9 + 16) = 5 away on the plane and passes,
    // although z differs by 27. At (3, 4.01) the distance is about 5.008 and the drop fails.
    drag._distanceToSuccessDrop = 5;
  });
  tool.transform().set_position({0, 0, 7});
  EXPECT_EQ(tool.IsCorrectDrop(), GetParam().success);
}

INSTANTIATE_TEST_SUITE_P(Targets, DropDistanceTest,
                         ::testing::Values(DropCase{{3, 4, -20}, true}, DropCase{{5, 0, 0}, true},
                                           DropCase{{0, -5, 3}, true}, DropCase{{3, 4.01F, 0}, false},
                                           DropCase{{5.01F, 0, 7}, false}));

// One drag and the trace it must leave. The name ends up in the test's name, so GoogleTest needs
// it to be unique and free of spaces and punctuation.
struct OrderCase {
  const char* name;
  bool moveToTargetAfterDrop;
  engine::Vector2 releaseAt;
  bool forced;
  Strings expected;
};

class EventOrderTest : public DragTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventOrderTest, OneDragRaisesItsEventsInOrder) {
  const OrderCase& c = GetParam();
  auto& tool = Tool<DragNDrop3SSimple>([&](auto& drag) {
    drag.moveMomentarily = true;
    drag._moveToTargetAfterDrop = c.moveToTargetAfterDrop;
  });
  tool.on_pointer_down();
  tool.OnDrag(c.releaseAt);
  // A forced end takes its result from the argument and not from the distance, so (-3, 0) still
  // counts as a success.
  if (c.forced) {
    tool.ForceDragEnd(true);
  } else {
    tool.on_pointer_up();
  }
  // ToTargetMoved and PositionRestored are raised when the flight ends, so the trace is complete
  // only after these frames.
  Step(10);
  EXPECT_EQ(trace_, c.expected);
  EXPECT_FALSE(tool.IsDragging);
}

const Strings kSuccessStart{"DragStart",    "StartDrag",          "Drag", "DragEnd(true)", "EndDrag",
                            "DragComplete", "DragSuccessComplete"};

// Takes the list by value, so appending the last event leaves kSuccessStart unchanged for the
// other cases.
Strings With(Strings events, const char* last) {
  events.emplace_back(last);
  return events;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, EventOrderTest,
    ::testing::Values(
        OrderCase{"SuccessWithMove", true, {4, 0.5F}, false, With(kSuccessStart, "ToTargetMoved")},
        OrderCase{"SuccessWithRestore", false, {4, 0.5F}, false, With(kSuccessStart, "PositionRestored")},
        OrderCase{"Failure",
                  true,
                  {-3, 0},
                  false,
                  {"DragStart", "StartDrag", "Drag", "DragEnd(false)", "EndDrag", "PositionRestored"}},
        OrderCase{"ForcedEnd", true, {-3, 0}, true, With(kSuccessStart, "ToTargetMoved")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, ASuccessfulDropCarriesTheToolOntoTheTargetAndHidesTheTarget) {
  target_->transform().set_euler_angles({0, 0, 90});
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) { drag.moveMomentarily = true; });
  tool.on_pointer_down();
  EXPECT_TRUE(target_->active_self()) << "shown while dragged";
  // Half a unit short of the target and half a unit too high, so the rest of the way to (4, 0) has
  // to come from the flight.
  tool.OnDrag({3.5F, 0.5F});
  tool.on_pointer_up();
  EXPECT_FALSE(tool.isActive) << "inactive after the drop";
  Step(7);
  EXPECT_NEAR(tool.transform().position().x, 4, 1e-4F);
  EXPECT_NEAR(tool.transform().position().y, 0, 1e-4F);
  EXPECT_NEAR(tool.transform().euler_angles().z, 90, 1e-2F);
  EXPECT_FALSE(target_->active_self());
}

TEST_F(DragTest, AFailedDropFliesBackAndShowsTheTargetAsConfiguredAfterwards) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) {
    drag.moveMomentarily = true;
    drag._targetAlwaysActive = true;
  });
  target_->set_active(false);
  tool.on_pointer_down();
  tool.OnDrag({-2, 1});
  // Hidden again by hand after the press, so that a target found active later can only have been
  // shown by the end of the return.
  target_->set_active(false);
  tool.on_pointer_up();
  EXPECT_FALSE(target_->active_self()) << "only when the return ends";
  Step(7);
  EXPECT_NEAR(tool.transform().position().x, 0, 1e-4F);
  EXPECT_TRUE(target_->active_self());
  EXPECT_TRUE(tool.isActive);
}

// No drag event comes between press and release, so there is no way to fly back: the trace has
// neither Drag nor PositionRestored, and the target is hidden without waiting for a frame.
TEST_F(DragTest, AFailedReleaseAtTheDefaultPositionSetsTheTargetAtOnceWithoutPositionRestored) {
  auto& tool = Tool<DragNDrop3SSimple>();
  tool.on_pointer_down();
  EXPECT_TRUE(target_->active_self());
  tool.on_pointer_up();
  EXPECT_FALSE(target_->active_self());
  Step(10);
  EXPECT_EQ(trace_, (Strings{"DragStart", "StartDrag", "DragEnd(false)", "EndDrag"}));
}

TEST_F(DragTest, AutoDropEndsTheDragInsideTheEventThatPassesTheTest) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) {
    drag.moveMomentarily = true;
    drag.autoDrop = true;
  });
  tool.on_pointer_down();
  // Still 3 units from the target at (4, 0) and outside the drop distance; the next event, 0.8
  // away, is inside it.
  tool.OnDrag({1, 0});
  EXPECT_TRUE(tool.IsDragging);
  tool.OnDrag({3.2F, 0});
  EXPECT_FALSE(tool.IsDragging);
  EXPECT_EQ(trace_.back(), "DragSuccessComplete");
  // The drag already ended inside OnDrag, so the later release and move must not raise DragEnd a
  // second time.
  tool.on_pointer_up();
  tool.OnDrag({0, 0});
  EXPECT_EQ(std::count(trace_.begin(), trace_.end(), "DragEnd(true)"), 1);
}

// The press does the whole drop, so DragStart, StartDrag and Drag are missing from the trace. The
// flight still needs frames, which is why ToTargetMoved shows up after the steps.
TEST_F(DragTest, MoveToTargetByTapCompletesOnThePressAlone) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) { drag.moveToTargetByTap = true; });
  tool.on_pointer_down();
  EXPECT_FALSE(tool.IsDragging);
  EXPECT_EQ(trace_, (Strings{"DragEnd(true)", "EndDrag", "DragComplete", "DragSuccessComplete"}));
  Step(7);
  EXPECT_NEAR(tool.transform().position().x, 4, 1e-4F);
  EXPECT_EQ(trace_.back(), "ToTargetMoved");
  EXPECT_FALSE(tool._useRotation);
  EXPECT_FALSE(tool._restorePositions);
}

// Both flags are set before the tool's setup, which clears moveToTargetByTap when the divide flag
// is on. The press then starts an ordinary drag instead of completing the drop.
TEST_F(DragTest, TheTapOptionIsClearedAtCreationByItsDivideFlag) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) {
    drag.moveToTargetByTap = true;
    drag.moveToTargetByTapDivideBy2N5 = true;
  });
  EXPECT_FALSE(tool.moveToTargetByTap);
  tool.on_pointer_down();
  EXPECT_TRUE(tool.IsDragging);
}

// A DragComplete handler lasts for one completion, because the list is emptied after it is raised.
// Whoever wants to hear of the next drop has to subscribe again.
TEST_F(DragTest, DragCompleteFiresOnceAndThenHasNoSubscribers) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) { drag.moveMomentarily = true; });
  int completions = 0;
  tool.SubscribeDragComplete([&completions] { ++completions; });
  tool.on_pointer_down();
  tool.OnDrag({4, 0});
  tool.on_pointer_up();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tool.DragComplete.size(), 0U);
  tool.SetActive(true);
  tool.on_pointer_down();
  tool.on_pointer_up();
  EXPECT_EQ(completions, 1);
}

TEST_F(DragTest, EachDragEventMovesAFifthOfTheRemainingWayAndZByTheOffset) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) { drag._dragOffset = {0, 0, -1}; });
  tool.on_pointer_down();
  // An event covers 20% of what is left, so 0.8^n of the way remains after n events: x goes 2,
  // 3.6, 4.88, 5.904 toward 10. z does not settle like that; it drops by 0.8 per event, to -3.2
  // after four.
  for (int n = 1; n <= 4; ++n) {
    tool.OnDrag({10, -5});
    const float share = 1.0F - std::pow(0.8F, static_cast<float>(n));
    EXPECT_NEAR(tool.transform().position().x, 10 * share, 1e-4F) << n;
    EXPECT_NEAR(tool.transform().position().y, -5 * share, 1e-4F) << n;
    EXPECT_NEAR(tool.transform().position().z, -0.8F * static_cast<float>(n), 1e-4F) << n;
  }
}

TEST_F(DragTest, AnAxisLockHoldsTheOtherCoordinate) {
  for (const auto axis : {Game::Scripts::Vorlo::Axis::X, Game::Scripts::Vorlo::Axis::Y}) {
    auto& tool = Tool<DragNDrop3SSimple>([axis](auto& drag) {
      drag.moveMomentarily = true;
      drag._onlyByAxis = true;
      drag._axis = axis;
    });
    tool.transform().set_position({1, 2, 0});
    tool.on_pointer_down();
    tool.OnDrag({-3, 3});
    const engine::Vector3 expected =
        axis == Game::Scripts::Vorlo::Axis::X ? engine::Vector3{-3, 2, 0} : engine::Vector3{1, 3, 0};
    EXPECT_EQ(tool.transform().position(), expected);
    tool.object().set_active(false);
  }
}

// The press and moves are injected in screen coordinates here, which covers the path from the
// collider to the tool's handlers. A frame follows each injected change so that it is delivered
// before the next one.
TEST_F(DragTest, TheColliderHooksFollowTheRealPointer) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) { drag.moveMomentarily = true; });
  PressAndMove({0, 0}, {2, 1});
  EXPECT_NEAR(tool.transform().position().x, 2, 0.1F);
  EXPECT_NEAR(tool.transform().position().y, 1, 0.1F);
  inject_.move(Screen({4, 0}));
  Step();
  inject_.release(Screen({4, 0}));
  Step();
  EXPECT_EQ(trace_.front(), "DragStart");
  EXPECT_NE(std::find(trace_.begin(), trace_.end(), "DragEnd(true)"), trace_.end());
}

// A tool made while the scene still wakes, before its camera is enabled,
// follows the finger once the camera is there.
TEST_F(DragTest, AToolMadeBeforeTheCameraFollowsThePointerOnceItIsThere) {
  // Off while the tool is set up, so a camera looked up at that moment and kept would not be
  // enough.
  camera_->set_enabled(false);
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) { drag.moveMomentarily = true; });
  camera_->set_enabled(true);
  PressAndMove({0, 0}, {2, 1});
  EXPECT_NEAR(tool.transform().position().x, 2, 0.1F);
  EXPECT_NEAR(tool.transform().position().y, 1, 0.1F);
}

// With useGestureLibrary on, a tool follows the shared recognizer and ignores its own collider
// hooks, so one finger moves both active tools although it was pressed away from them.
TEST_F(DragTest, GestureConnectedToolsAllReactToOneDrag) {
  auto connected = [](auto& drag) {
    drag.useGestureLibrary = true;
    drag.moveMomentarily = true;
    drag._distanceToSuccessDrop = 0.5F;
  };
  auto& first = Tool<DragNDrop3SSimple>(connected, "First");
  auto& second = Tool<DragNDrop3SSimple>(connected, "Second");
  second.transform().set_position({0, 3, 0});
  auto& inactive = Tool<DragNDrop3SSimple>(connected, "Inactive");
  inactive.isActive = false;
  first.on_pointer_down();  // the collider hooks are off
  EXPECT_FALSE(first.IsDragging);

  inject_.press(Screen({-3, -3}));  // away from every tool
  Step();
  inject_.move(Screen({-1, -3}));
  Step();
  EXPECT_TRUE(first.IsDragging);
  EXPECT_TRUE(second.IsDragging);
  EXPECT_FALSE(inactive.IsDragging);
  inject_.move(Screen({4, 0}));
  Step();
  EXPECT_NEAR(second.transform().position().x, 4, 0.1F) << "both follow the pointer";
  inject_.release(Screen({4, 0}));
  Step();
  EXPECT_FALSE(first.IsDragging);
  EXPECT_FALSE(second.isActive);

  // The recognizer outlives the tool, so a destroyed tool has to take its handler out or the next
  // drag would reach a dead object. Do not use second after the destroy.
  const std::size_t connected_before = engine::gestures::recognizer(engine_).dragged.size();
  engine_.destroy(second.object());
  Step();
  EXPECT_EQ(engine::gestures::recognizer(engine_).dragged.size(), connected_before - 1)
      << "the destroyed tool left";
}

TEST_F(DragTest, ScaleEffectPunchesOneObjectOnceAtATime) {
  auto& tool = Tool<DragNDrop3SSimple>();
  tool.transform().set_local_scale({3, 3, 3});
  tool.ScaleEffect(tool.object().ref(), 2);
  Step();
  const float during = tool.transform().local_scale().x;
  EXPECT_GT(during, 3.0F);
  tool.ScaleEffect(tool.object().ref(), 2);  // ignored while the first runs
  Step(7);
  EXPECT_NEAR(tool.transform().local_scale().x, 3, 1e-4F);
}

// keepFlipSpriteAfterDrop matters for a success alone. A failed drop undoes the flip and sets the
// order back from 40 to 0 right at the release, without a frame.
TEST_F(DragTest, FlipsAndSortingOrdersFollowTheDrag) {
  auto& tool = Tool<DragNDrop3SSimple>([](auto& drag) {
    drag.moveMomentarily = true;
    drag.flipSprite = true;
    drag.flipX = true;
    drag.keepFlipSpriteAfterDrop = true;
    drag.otherSortingLayer = true;
    drag.onDragOrderLayer = 40;
    drag.restoreOtherSortingOrder = true;
  });
  auto& renderer = *tool.MovableSpriteRenderer();
  renderer.sorting_order = 0;
  tool.on_pointer_down();
  EXPECT_TRUE(renderer.flip_x);
  EXPECT_EQ(renderer.sorting_order, 40);
  tool.OnDrag({-3, 0});
  tool.on_pointer_up();
  EXPECT_FALSE(renderer.flip_x) << "a failed drop drops the flip";
  EXPECT_EQ(renderer.sorting_order, 0);
  tool.on_pointer_down();
  tool.OnDrag({4, 0});
  tool.on_pointer_up();
  Step(7);
  EXPECT_TRUE(renderer.flip_x) << "kept after a successful drop";
}

TEST_F(DragTest, TheAimSitsUnderTheTargetsLastChildAtItsScale) {
  // Made before the tool, because the aim is given its parent while the tool is set up.
  engine::SceneObject& child = engine_.create_object("Slot", &target_->transform());
  target_->transform().set_local_scale({0.5F, 0.5F, 1});
  auto& tool = Tool<DragNDrop3SSimple>([this](auto& drag) {
    drag.aimSprite = sprite_;
    drag.aimSpriteSize = 4;
    drag.showAim = true;
  });
  const auto& aim = tool.AimSpriteRenderer();
  ASSERT_TRUE(aim);
  EXPECT_EQ(aim->object().name(), "Drag and drop AIM");
  EXPECT_EQ(aim->transform().parent(), &child.transform());
  EXPECT_FALSE(aim->enabled());
  // (1 + 1) / 4 + (1 - 0.5)
  EXPECT_FLOAT_EQ(aim->transform().local_scale().x, 1.0F);
  EXPECT_FLOAT_EQ(aim->transform().local_scale().z, 0.0F);
  EXPECT_EQ(aim->sorting_order, tool.MovableSpriteRenderer()->sorting_order - 1);
  tool.on_pointer_down();
  EXPECT_TRUE(aim->enabled());
  tool.on_pointer_up();
  EXPECT_FALSE(aim->enabled());
}

TEST_F(DragTest, ATinyToolGetsTheSmallestAimAndAMissingRendererIsOnlyLogged) {
  auto& tool = Tool<DragNDrop3SSimple>([this](auto& drag) {
    drag.aimSprite = sprite_;
    // By the sum in the aim test above, a divisor of 100 gives 2 / 100 = 0.02 for an unscaled
    // target, so the lower bound takes over.
    drag.aimSpriteSize = 100;
  });
  EXPECT_FLOAT_EQ(tool.AimSpriteRenderer()->transform().local_scale().x, DragNDrop3SSimple::MinAimSize);

  // Without a SpriteRenderer the setup logs a warning and carries on. The two calls at the end
  // pass by returning with no renderer to change.
  engine::SceneObject& bare = engine_.create_object("Bare");
  auto& drag = bare.add_component<DragNDrop3SSimple>();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Movable sprite renderer is null! Forgot?"));
  drag.FlipMovableSprite(true);
  drag.ChangeOrderLayer(true);
}

TEST_F(DragTest, AListItemShowsItsSpriteOnlyWhileDraggedAndFreezesTheList) {
  auto& scroll = engine_.create_object("Scroll").add_component<engine::ui::ScrollView>();
  engine::SceneObject& item = engine_.create_object_with_transform<engine::ui::RectTransform>("Item");
  auto& image = item.add_component<engine::ui::Image>();
  image.set_sprite(sprite_);
  image.set_color({1, 0.5F, 0.5F, 1});
  engine::SceneObject& tool = engine_.create_object_with_transform<engine::ui::RectTransform>("Cheese");
  // Kept inactive while the fields are filled in, because activation copies the sprite and color
  // of _baseImage to the renderer.
  tool.set_active(false);
  auto& renderer = tool.add_component<engine::SpriteRenderer>();
  auto& drag = tool.add_component<DragNDropUI>();
  drag._targetObject = target_->ref();
  drag._scrollRect = scroll.ref_as<engine::ui::ScrollView>();
  drag._baseImage = image.ref_as<engine::ui::Image>();
  tool.set_active(true);
  EXPECT_EQ(renderer.sprite, sprite_);
  EXPECT_FLOAT_EQ(renderer.color.g, 0.5F);
  Step(7);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.0F);

  // The scroll view is switched at once, off at the press and on at the release, so the list
  // cannot scroll under the drag. The sprite's alpha fades and needs frames to reach 1 or 0.
  drag.on_pointer_down();
  EXPECT_FALSE(scroll.enabled());
  Step(3);
  EXPECT_FLOAT_EQ(renderer.color.a, 1.0F);
  drag.OnDrag({-2, 0});
  drag.on_pointer_up();
  EXPECT_TRUE(scroll.enabled());
  Step(7);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.0F);
  EXPECT_NEAR(tool.transform().local_position().x, 0, 1e-4F) << "back in its list slot";
}

// Adds a log of activity pings, stored as game times in seconds. SetUp subscribes before the test
// body, so the first ping is caught too.
class SimpleDragTest : public DragTest {
 protected:
  void SetUp() override {
    Game::Scripts::Vorlo::PlayerActivity::PlayerActive().add(
        [this] { pings_.push_back(engine_.time().time_precise()); });
  }
  // An eighth of a second adds up to 2 s exactly.
  void Frame() { engine_.step_frames(1, 0.125); }
  std::vector<double> pings_;
};

TEST_F(SimpleDragTest, TheAimWaitsForAFailedDropWhenDivided) {
  auto& tool = Tool([this](SimpleDragNDrop& drag) {
    drag.moveMomentarily = true;
    drag.aimSprite = sprite_;
    drag.showAim = true;
    // This flag ties the aim to TriesToDrop: at 0 a press leaves it hidden, and after one failed
    // drop the count is 1 and the next press shows it. A success resets the count to 0.
    drag.divideBy2N5Aim = true;
  });
  const auto& aim = tool.AimSpriteRenderer();
  tool.on_pointer_down();
  EXPECT_FALSE(aim->enabled()) << "no failed drop yet";
  tool.on_pointer_up();
  EXPECT_EQ(tool.TriesToDrop(), 1);
  tool.on_pointer_down();
  EXPECT_TRUE(aim->enabled());
  tool.OnDrag({4, 0});
  tool.on_pointer_up();
  EXPECT_EQ(tool.TriesToDrop(), 0);
  tool.SetActive(true);
  tool.on_pointer_down();
  EXPECT_FALSE(aim->enabled()) << "hidden again after a success";
}

TEST_F(SimpleDragTest, DraggingPingsActivityAtOnceAndThenEveryTwoSeconds) {
  auto& tool = Tool();
  tool.on_pointer_down();
  // 40 frames of 0.125 s make 5 s, enough for the first ping and those 2 s and 4 s later, but not
  // for one at 6 s.
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    tool.on_pointer_drag();
  }
  ASSERT_EQ(pings_.size(), 3U);
  EXPECT_NEAR(pings_[1] - pings_[0], 2.0, 1e-6);
  EXPECT_NEAR(pings_[2] - pings_[1], 2.0, 1e-6);
  tool.SetCheckPlayerActivity(false);
  // Another 2.5 s runs past the moment a fourth ping would be due, so an unchanged count proves
  // the switch works.
  for (int frame = 0; frame < 20; ++frame) {
    Frame();
    tool.on_pointer_drag();
  }
  EXPECT_EQ(pings_.size(), 3U);
}

TEST_F(SimpleDragTest, APauseDuringADragSendsTheToolBackOnResume) {
  auto& tool = Tool();
  tool.on_pointer_down();
  for (int i = 0; i < 5; ++i) tool.OnDrag({-3, 2});
  ASSERT_LT(tool.transform().position().x, -1.0F);
  // The pause turns the tool off in mid-drag, so the move and the release below are ignored and
  // IsDragging stays true. As that release is lost, the resume itself has to send the tool back.
  KWO::PauseManager::SetPause(true);
  EXPECT_FALSE(tool.isActive);
  tool.OnDrag({-3, -2});
  tool.on_pointer_up();
  EXPECT_TRUE(tool.IsDragging) << "input is off while paused";
  KWO::PauseManager::SetPause(false);
  EXPECT_TRUE(tool.isActive);
  Step(7);
  EXPECT_NEAR(tool.transform().position().x, 0, 1e-4F);
  EXPECT_EQ(trace_.back(), "PositionRestored");
}

TEST_F(SimpleDragTest, AForcedEndFinishesTheDragSoAResumeMovesNothing) {
  auto& tool = Tool([](SimpleDragNDrop& drag) { drag.moveMomentarily = true; });
  tool.on_pointer_down();
  tool.OnDrag({-2, 0});
  // This has to close the drag completely. If it still counted as open, the resume would send the
  // plate back to its start, as in the test above, instead of leaving it at x = 4.
  tool.ForceDragEnd(true);
  Step(7);
  ASSERT_NEAR(tool.transform().position().x, 4, 1e-4F);
  KWO::PauseManager::SetPause(true);
  KWO::PauseManager::SetPause(false);
  Step(7);
  EXPECT_NEAR(tool.transform().position().x, 4, 1e-4F) << "the finished plate stays on the target";
}

}  // namespace
}  // namespace pizza_testing
