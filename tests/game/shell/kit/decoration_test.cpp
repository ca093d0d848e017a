/*
 * Checks where decorations land on a dish and how touches on a plate hand them out. The placement
 * handler turns pairs of points into a sequence of spots, in line or ring mode, then parents the
 * item to the dish and moves it there over MoveTime. The plate listens to the shared gesture
 * recognizer and passes its next item to that handler. Mode fields are set before Open, which
 * activates the handler and runs its first frame.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/transform.hpp"
#include "game/shell/kit/decoration_placement_handler.hpp"
#include "game/shell/kit/plate_handler.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Vector3;

// The flight and the ring's rotation leave small rounding errors, so positions are compared with a
// tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// A dish with two point pairs: (0, 0)-(4, 0) and (0, 2)-(4, 2).
class DecorationTest : public ShellTest {
 protected:
  // The dish stands at x 10 and the points are local to it, so expected world positions are the
  // local ones plus 10: the middle of (0, 0)-(4, 0) is (12, 0).
  DecorationTest() {
    dish_.transform().set_position({10, 0, 0});
    AddPair({0, 0, 0}, {4, 0, 0});
    AddPair({0, 2, 0}, {4, 2, 0});
  }
  void AddPair(Vector3 start, Vector3 end) {
    placement_.ListObjects.push_back({Point(start), Point(end), {}});
  }
  engine::Ref<engine::Transform> Point(Vector3 local) {
    engine::SceneObject& point = engine_.create_object("Point", &dish_.transform());
    point.transform().set_local_position(local);
    return point.transform().ref_as<engine::Transform>();
  }
  // A new item has no parent and lies at the world origin, where an item that gets no spot also
  // stays.
  engine::Transform& Item() { return engine_.create_object("Item").transform(); }
  // Places one item and lets it fly; its final world position.
  Vector3 PlaceOne() {
    engine::Transform& item = Item();
    placement_.PlaceDecor(item);
    Step(3);
    return item.position();
  }
  void Open() {
    holder_.set_active(true);
    Step();
  }

  // Must precede the other members and the constructor body, which position it and attach points
  // to it.
  engine::SceneObject& dish_ = engine_.create_object("Dish");
  engine::SceneObject& holder_ = Inactive("Decoration");
  DecorationPlacementHandler& placement_ = [this]() -> DecorationPlacementHandler& {
    auto& placement = holder_.add_component<DecorationPlacementHandler>();
    // Two frames of 0.1 s, so the three frames that PlaceOne runs are enough to land.
    placement.MoveTime = 0.2F;
    return placement;
  }();
};

TEST_F(DecorationTest, LineModeUsesMiddlesEndsStartsThenTheQuarterPointsAndThenNothing) {
  placement_.isLineSpawn = true;
  Open();
  // One kind of spot is used up across both pairs before the next begins: middles at 12, ends at
  // 14, starts at 10, then the quarter points at 11 and 13.
  const std::vector<Vector3> expected = {{12, 0, 0}, {12, 2, 0}, {14, 0, 0}, {14, 2, 0}, {10, 0, 0},
                                         {10, 2, 0}, {11, 0, 0}, {11, 2, 0}, {13, 0, 0}, {13, 2, 0}};
  for (std::size_t i = 0; i < expected.size(); ++i) ExpectNear(PlaceOne(), expected[i], "item " + std::to_string(i + 1));
  engine::Transform& eleventh = Item();
  placement_.PlaceDecor(eleventh);
  Step(3);
  ExpectNear(eleventh.position(), {0, 0, 0}, "no spot left");
  EXPECT_EQ(eleventh.parent(), nullptr);
  // One past the ten spots, which is how the handler can tell that the line is full.
  EXPECT_EQ(placement_._currentItemNumber, 11);
  EXPECT_TRUE(log_.contains("NextIndex()._currentItemNumber: 11"));
}

TEST_F(DecorationTest, RingModePutsCentresFirstThenTurnsTheRingAfterEachPass) {
  // Four pieces give steps of 360 / 4 = 90 degrees, and RoundStep is the ring's distance from the
  // centre, here each pair's start point.
  placement_.RoundPieces = 4;
  placement_.RoundStep = 0.1F;
  Open();
  ExpectNear(PlaceOne(), {10, 0, 0}, "first centre");
  ExpectNear(PlaceOne(), {10, 2, 0}, "second centre");
  // The angle moves on only after both pairs have had an item: 90 degrees puts the next two at (0,
  // 0.1) from their centres, and 180 degrees the one after at (-0.1, 0).
  EXPECT_FLOAT_EQ(placement_._angle, 90);
  ExpectNear(PlaceOne(), {10, 0.1F, 0}, "above the first centre");
  ExpectNear(PlaceOne(), {10, 2.1F, 0}, "above the second centre");
  EXPECT_FLOAT_EQ(placement_._angle, 180);
  ExpectNear(PlaceOne(), {9.9F, 0, 0}, "left of the first centre");
}

TEST_F(DecorationTest, TheItemJoinsTheDishAndFliesThereInsteadOfJumping) {
  placement_.isLineSpawn = true;
  Open();
  engine::Transform& item = Item();
  placement_.PlaceDecor(item);
  EXPECT_EQ(item.parent(), &dish_.transform());
  // One frame is half of the flight, so the item has to be strictly between its start at 0 and its
  // spot at 12.
  Step();
  EXPECT_GT(item.position().x, 0);
  EXPECT_LT(item.position().x, 12);
  Step(2);
  ExpectNear(item.position(), {12, 0, 0}, "landed");
}

class PlateTest : public DecorationTest {
 protected:
  // The items are assigned before Open, whose frame is also the plate's first. After it the plate
  // accepts touches.
  PlateTest() {
    placement_.isLineSpawn = true;
    plate_.decorTransforms = {Item().ref_as<engine::Transform>(), Item().ref_as<engine::Transform>()};
    Open();
  }
  // Raised on the shared recognizer, so all listening plates receive it and must compare the
  // picked object with themselves.
  void Touch(engine::SceneObject* picked, bool over_ui = false) {
    engine::gestures::TouchStart touch;
    if (picked != nullptr) touch.picked = picked->ref();
    touch.over_ui = over_ui;
    engine::gestures::recognizer().touch_started.raise(touch);
  }
  bool DecorPlayed() { return Audio::AudioControllerBase::IsSoundPlaying("decor"); }

  PlateHandler& plate_ = engine_.create_object("Plate").add_component<PlateHandler>();
};

TEST_F(PlateTest, OnlyATouchOnThePlateItselfPlacesTheNextItem) {
  engine::SceneObject& other = engine_.create_object("Other");
  // Three touches to refuse: on the plate but covered by UI, on another object, and on nothing.
  Touch(&plate_.object(), true);
  Touch(&other);
  Touch(nullptr);
  EXPECT_EQ(plate_._currentIndex, 0);
  Touch(&plate_.object());
  EXPECT_EQ(plate_._currentIndex, 1);
  EXPECT_EQ(plate_.decorTransforms[0]->parent(), &dish_.transform());
}

TEST_F(PlateTest, TouchesAfterTheLastItemDoNothingAndPlayNoSound) {
  // A silent clip under the expected name lets the test see that a sound was started without a
  // real recording.
  LocalizationManager::AddSound(engine::make_silence("decor", 1, 48000, 1), false);
  Touch(&plate_.object());
  Touch(&plate_.object());
  Step();
  EXPECT_EQ(plate_._currentIndex, 2);
  EXPECT_TRUE(DecorPlayed());
  // Stops the sound of the second touch. Otherwise it could still be playing and be taken for a
  // sound of the third.
  Audio::AudioControllerBase::Release();
  Step();
  Touch(&plate_.object());
  Step();
  EXPECT_EQ(plate_._currentIndex, 2);
  EXPECT_FALSE(DecorPlayed());
}

// A touch in the frame the plate appears, before its first frame restarts the
// items: were it taken, the first item would fly twice and the last never.
TEST_F(PlateTest, ATouchBeforeThePlatesFirstFrameIsIgnored) {
  PlateHandler& fresh = engine_.create_object("Fresh plate").add_component<PlateHandler>();
  fresh.decorTransforms = {Item().ref_as<engine::Transform>(), Item().ref_as<engine::Transform>()};
  Touch(&fresh.object());
  Step();
  EXPECT_EQ(fresh._currentIndex, 0);
  EXPECT_NE(fresh.decorTransforms[0]->parent(), &dish_.transform());
  // Two touches after the first frame must reach both items, which shows that the ignored touch
  // used none up.
  Touch(&fresh.object());
  Touch(&fresh.object());
  EXPECT_EQ(fresh.decorTransforms[1]->parent(), &dish_.transform());
}

TEST_F(PlateTest, NoTouchReachesADisabledPlate) {
  // The object stays active, so disabling the component alone has to cut it off from touches.
  plate_.set_enabled(false);
  Touch(&plate_.object());
  EXPECT_EQ(plate_._currentIndex, 0);
}

}  // namespace
}  // namespace KWO::testing
