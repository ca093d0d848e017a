#include <gtest/gtest.h>

#include <string>

#include "classic_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/icecream/ice_cream.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace classic_testing {
namespace {

constexpr int kLong = 900;

bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }

// The smoothie scene loaded, with the whole kitchen in view so any object can be tapped.
class SmoothieTest : public ClassicTest {
 protected:
  SmoothieTest() {
    Load("IceCream");
    scene_ = IceCream::Instance().get();
  }
  void TapObject(const char* name) {
    auto* camera = engine::Camera::main_camera();
    engine::tw::kill_target(camera->transform().ref_as<engine::Transform>());
    engine::tw::kill_target(camera->ref_as<engine::Camera>());
    camera->transform().set_position({0, -1, -10});
    camera->orthographic_size = 5;
    Tap(Find(name).transform().position());
  }
  EventSoundController& Blender() { return *Find("блендер").get_component<EventSoundController>(); }
  engine::Vector3 LayerScale(int receptacle, const char* layer) {
    return scene_->glass[static_cast<std::size_t>(receptacle)]->transform().find(layer)->local_scale();
  }
  IceCream::State& Statics() { return IceCream::Statics(); }
  IceCream* scene_ = nullptr;
};

// Eighteen fills give each of the six receptacles its bottom, middle and top
// layer, the layer changing at the counts 6 and 12; a fill past the list logs
// one error and fills nothing.
TEST_F(SmoothieTest, FillsGoLayerByLayerAndStopAtTheEndOfTheList) {
  const struct {
    int fills;
    int receptacle;
    const char* layer;
  } boundaries[] = {{5, 4, "смузи_1"}, {6, 5, "смузи_1"}, {7, 0, "смузи_1 (1)"}, {12, 5, "смузи_1 (1)"},
                    {13, 0, "смузи_1 (2)"}};
  int done = 0;
  for (const auto& boundary : boundaries) {
    for (; done < boundary.fills; ++done) Blender().qiwiGlassScale();
    Step(70);
    EXPECT_GT(LayerScale(boundary.receptacle, boundary.layer).x, 0.5F) << boundary.fills;
  }
  EXPECT_EQ(LayerScale(1, "смузи_1 (2)").x, 0) << "the top layer of receptacle 1 is still to come";
  for (; done < IceCream::kFills; ++done) Blender().qiwiGlassScale();
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
  Blender().qiwiGlassScale();
  EXPECT_EQ(Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(scene_->glassNum, IceCream::kFills);
}

TEST_F(SmoothieTest, TheDropsToggleInFrontAndBack) {
  auto order = [&] { return Find("блендер").transform().find("капля (1)")->object().get_component<engine::SpriteRenderer>()->sorting_order; };
  Blender().sortingdrop();
  EXPECT_EQ(order(), IceCream::kDropsInFront);
  Blender().sortingdrop();
  EXPECT_EQ(order(), IceCream::kDropsBehind);
}

// A tap before the kiwi says "qz-110" and leaves out the second opening line.
TEST_F(SmoothieTest, AWrongFirstTapSuppressesTheSecondOpeningLine) {
  TapObject("сахар");
  EXPECT_TRUE(Voice("qz-110"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "Сначала Киви"));
  EXPECT_FALSE(scene_->isStartSound);
  EXPECT_EQ(Statics().Actions, IceCream::qiwi);
  bool second_line = false;
  engine_.step_until([&] { return second_line = second_line || Voice("qz-109"); }, 600);
  EXPECT_FALSE(second_line);
}

// Straws first say "qz-117"; the sticks then say nothing, and once both are
// in, the next frame moves on to the freezer with "qz-119".
TEST_F(SmoothieTest, StrawsThenSticksMoveOnToTheFreezer) {
  Statics().Actions = IceCream::ducts;
  Statics().ActiveTap = true;
  TapObject("трубочка 0");
  EXPECT_TRUE(Voice("qz-117"));
  EXPECT_FALSE(Statics().ActiveTap);
  ASSERT_TRUE(engine_.step_until([&] { return Statics().ActiveTap; }, kLong)) << "the third straw opens the taps";
  EXPECT_EQ(Find("трубочка 2").transform().parent(), &scene_->glass[2]->transform());
  EXPECT_EQ(Statics().Actions, IceCream::ducts);
  TapObject("палочка 0");
  EXPECT_FALSE(Voice("qz-118"));
  Step();
  EXPECT_EQ(Statics().Actions, IceCream::icebox);
  EXPECT_TRUE(Voice("qz-119"));
}

// The moulds wait for the freezer: closed it says "qz-121"; the freezer opens once.
TEST_F(SmoothieTest, TheMouldsGoInOnlyWhenTheFreezerIsOpen) {
  Statics().Actions = IceCream::icebox;
  Statics().ActiveTap = true;
  TapObject("форма 3");
  EXPECT_TRUE(Voice("qz-121"));
  TapObject("стакан 0");
  EXPECT_TRUE(Voice("qz-120"));
  scene_->IsIceBox = true;
  TapObject("форма 3");
  ASSERT_TRUE(engine_.step_until([&] { return Statics().Actions == IceCream::timers; }, kLong));
  EXPECT_TRUE(scene_->freezer.Live());
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The lolly tap chooses the smoothie through SetChoice, clearing every other dish flag.
TEST_F(SmoothieTest, TheLollyHandsTheSmoothieOver) {
  EatingController::Statics().keks = true;
  Statics().Actions = IceCream::icecreambox;
  Statics().ActiveTap = true;
  auto lid = Find("морозилка").transform().position();
  lid.y += 1;
  Tap(lid);
  EXPECT_EQ(Statics().Actions, IceCream::icecream) << "the freezer opens on the lollies";
  TapObject("эскимо");
  EXPECT_TRUE(EatingController::Statics().iceCream);
  EXPECT_FALSE(EatingController::Statics().keks);
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, kLong));
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Eating" && !Switching(); }, kLong));
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, EatingController::kNoDishWarning));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A smoothie scene authored with short lists names each of them once and
// takes no tap rather than index past them.
TEST_F(ClassicTest, ShortSmoothieListsAreReportedAndNoTapIsTaken) {
  auto& kiwi = engine_.create_object("киви");
  kiwi.set_tag("qiwi");
  auto& scene = engine_.create_object("IceCreamController").add_component<IceCream>();
  Step(2);
  for (const char* list : {"glass holds 0 entries, 18", "ducts holds 0 entries, 3", "stics holds 0 entries, 3",
                           "iceCream holds 0 entries, 3"}) {
    EXPECT_TRUE(log_.contains(engine::LogLevel::Error, std::string("IceCream: the list ") + list)) << list;
  }
  scene.OnTouchStarted({.finger_id = 0, .position = {}, .picked = kiwi.ref(), .over_ui = false});
  EXPECT_EQ(IceCream::Statics().Actions, IceCream::qiwi);
  EXPECT_TRUE(IceCream::Statics().ActiveTap);
}

}  // namespace
}  // namespace classic_testing
