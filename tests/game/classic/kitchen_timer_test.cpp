#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "game/classic/kitchen_tools/kitchen_timer.hpp"

namespace classic_testing {
namespace {

using classic::KitchenTimer;
using classic::KitchenTimerRules;

// A scene controller that owns one timer copy and records what it asks of the scene.
class TimerScene : public engine::Script {
 public:
  std::optional<KitchenTimer> timer;
  std::vector<std::string> said;
  int ticks = 0;
  int done = 0;
};

// A timer panel (digits, colon, plus, minus and enter) for one copy, open at its step.
class KitchenTimerTest : public ClassicTest {
 protected:
  void Build(const KitchenTimerRules& rules) {
    auto& panel = engine_.create_object("Timer");
    const auto digits = [&](const char* name) {
      auto& object = engine_.create_object(name, &panel.transform());
      return object.add_component<engine::TextMesh>().ref_as<engine::TextMesh>();
    };
    const auto button = [&](const char* name) {
      auto& object = engine_.create_object(name, &panel.transform());
      object.add_component<engine::SpriteRenderer>().set_enabled(false);
      return object.ref();
    };
    parts_ = {.value_digits = digits("minute"), .other_digits = digits("secund"), .colon = digits("dot"),
              .plus = button("plus"), .minus = button("minus"), .enter = button("enter"),
              .panel = panel.transform().ref_as<engine::Transform>()};
    scene_ = &engine_.create_object("controller").add_component<TimerScene>();
    scene_->timer.emplace(rules);
    scene_->timer->Attach(*scene_, parts_,
                          {.say = [this](std::string_view line) { scene_->said.emplace_back(line); },
                           .confirmed = {},
                           .tick = [this] { ++scene_->ticks; },
                           .done = [this] { ++scene_->done; }});
    scene_->timer->Open();
    Step();
  }
  KitchenTimer& Timer() { return *scene_->timer; }
  void Press(const engine::Ref<engine::SceneObject>& button, int times = 1) {
    for (int i = 0; i < times; ++i) Timer().Tap(*button);
  }
  std::string Value() const { return parts_.value_digits->text; }
  std::string Other() const { return parts_.other_digits->text; }
  bool Green() const { return parts_.value_digits->color == engine::Color(0, 1, 0, 1); }
  bool EnterShown() const { return parts_.enter->get_component<engine::SpriteRenderer>()->enabled(); }
  // Frames of 1/60 s for `seconds`.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5F)); }

  classic::KitchenTimerParts parts_;
  TimerScene* scene_ = nullptr;
};

TEST(KitchenTimerText, MinutesHoursAndTheEclairCountdown) {
  const std::pair<int, const char*> minutes[] = {{0, "00"}, {5, "05"}, {10, " 10"}, {15, " 15"},
                                                 {20, "20"}, {25, "25"}, {30, "30"}, {45, "45"}};
  for (const auto& [value, text] : minutes) EXPECT_EQ(KitchenTimer::MinuteText(value), text) << value;
  const std::pair<int, const char*> hours[] = {{0, "00"}, {2, "02"}, {9, "09"}, {10, " 10"}, {12, " 12"}};
  for (const auto& [value, text] : hours) EXPECT_EQ(KitchenTimer::HourText(value), text) << value;
  const std::pair<int, const char*> countdown[] = {{24, "24"}, {20, "20"}, {19, " 19"}, {10, " 10"},
                                                   {9, "09"},  {1, "01"},  {0, "00"}};
  for (const auto& [value, text] : countdown) EXPECT_EQ(KitchenTimer::TwoDigitText(value), text) << value;
}

// Plus from 0 by 5 shows the minute table; the fridge and the eclair oven
// reach their target with the fifth tap, the oven with the sixth; only the
// eclair oven confirms by that tap.
TEST_F(KitchenTimerTest, PlusFromZeroClimbsToTheTargetOfEachCopy) {
  struct Case {
    const char* label;
    const KitchenTimerRules* rules;
    std::vector<std::string> shown;
    bool confirmed_by_plus;
  };
  const Case cases[] = {
      {"fridge", &classic::kFridgeTimer, {"05", " 10", " 15", "20", "25"}, false},
      {"oven", &classic::kOvenTimer, {"05", " 10", " 15", "20", "25", "30"}, false},
      {"eclair oven", &classic::kEclairOvenTimer, {"05", " 10", " 15", "20", "25"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Build(*c.rules);
    for (const auto& text : c.shown) {
      EXPECT_FALSE(Green());
      Press(parts_.plus);
      EXPECT_EQ(Value(), text);
    }
    EXPECT_TRUE(Green());
    EXPECT_EQ(Timer().Counting(), c.confirmed_by_plus);
    EXPECT_EQ(scene_->said, c.confirmed_by_plus ? std::vector<std::string>{"qz-49"} : std::vector<std::string>{});
    if (!c.confirmed_by_plus) {
      Press(parts_.plus);
      EXPECT_EQ(Value(), c.shown.back()) << "plus is refused at the target";
      EXPECT_FALSE(Timer().Counting()) << "plus does not confirm";
    }
  }
}

// At the target the enter sprite blinks every 0.3 s; leaving it turns the
// digits red and the enter sprite hidden (the fridge on the blink's next
// check, the eclair oven at once); minus at 0 is refused.
TEST_F(KitchenTimerTest, TheEnterSpriteBlinksOnlyAtTheTarget) {
  Build(classic::kFridgeTimer);
  Press(parts_.plus, 5);
  Wait(KitchenTimer::kBlinkInterval / 2);
  std::vector<bool> shown;
  for (int blink = 0; blink < 4; ++blink) {
    shown.push_back(EnterShown());
    Wait(KitchenTimer::kBlinkInterval);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
  Press(parts_.minus);
  EXPECT_EQ(Value(), "20");
  Wait(KitchenTimer::kBlinkInterval);
  EXPECT_FALSE(Green());
  for (int blink = 0; blink < 3; ++blink) {
    EXPECT_FALSE(EnterShown());
    Wait(KitchenTimer::kBlinkInterval);
  }
  Press(parts_.minus, 5);
  EXPECT_EQ(Value(), "00");
  EXPECT_EQ(Timer().Minutes(), 0) << "minus is refused at 0";

  Build(classic::kEclairOvenTimer);
  Press(parts_.plus, 2);
  Press(parts_.minus);
  EXPECT_EQ(Value(), "05");
  EXPECT_EQ(parts_.value_digits->color, engine::Color(1, 0, 0, 1)) << "the eclair oven checks after every change";
}

// Confirming plays the panel onto the appliance, has "qz-49" said and counts
// down; the fridge leaves its buttons, the oven keeps them during the
// countdown, which ends at 0 with the scene's next step.
TEST_F(KitchenTimerTest, ConfirmingCountsDownToTheNextStep) {
  Build(classic::kFridgeTimer);
  Press(parts_.plus, 5);
  Press(parts_.enter);
  EXPECT_EQ(scene_->said, std::vector<std::string>{"qz-49"});
  EXPECT_FALSE(Green()) << "the fridge turns red at the tap";
  EXPECT_FALSE(Timer().Live());
  EXPECT_FALSE(Timer().Tap(*parts_.plus)) << "the fridge's buttons are left";
  Wait(0.6F);
  EXPECT_EQ(Value(), "20");
  Wait(2.0F);
  EXPECT_EQ(Value(), "00");
  EXPECT_EQ(scene_->done, 1);
  EXPECT_EQ(scene_->ticks, 5);
  Wait(2.0F);
  EXPECT_NEAR(parts_.panel->local_position().y, classic::kFridgeTimer.panel_position.y, 1e-4);
  EXPECT_NEAR(parts_.panel->local_scale().x, classic::kFridgeTimer.panel_scale.x, 1e-4);

  Build(classic::kOvenTimer);
  Press(parts_.plus, 6);
  Press(parts_.enter);
  Wait(0.6F);
  EXPECT_EQ(Value(), "25");
  EXPECT_TRUE(Timer().Live());
  Press(parts_.plus);
  EXPECT_EQ(Value(), "30") << "the oven's plus still changes the value";
  Press(parts_.enter);
  EXPECT_EQ(scene_->said.size(), 1U) << "one countdown at a time";
  Wait(3.0F);
  EXPECT_EQ(Value(), "00");
  EXPECT_EQ(scene_->done, 1);
  EXPECT_FALSE(Timer().Live());
}

TEST_F(KitchenTimerTest, TheEclairOvenCountsDownAMinuteEveryThreeTenths) {
  Build(classic::kEclairOvenTimer);
  Press(parts_.plus, 5);
  EXPECT_FALSE(Timer().Live()) << "the eclair oven leaves its step on confirming";
  Wait(KitchenTimer::kBlinkInterval / 2);
  std::vector<std::string> shown;
  for (int tick = 0; tick < 25; ++tick) {
    Wait(KitchenTimer::kBlinkInterval);
    shown.push_back(Value());
  }
  const std::vector<std::string> expected = {"24",  "23",  "22",  "21",  "20",  " 19", " 18", " 17", " 16",
                                             " 15", " 14", " 13", " 12", " 11", " 10", "09",  "08",  "07",
                                             "06",  "05",  "04",  "03",  "02",  "01",  "00"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(scene_->done, 1);
}

// The freezer steps by 15 minutes with the carry into the hours: minus at
// 0:00 wraps to 12:45, plus at 12:45 to 0:00; plus stops at 2:00, whose
// countdown takes eight ticks.
TEST_F(KitchenTimerTest, TheFreezerCarriesIntoTheHours) {
  Build(classic::kFreezerTimer);
  Press(parts_.minus);
  EXPECT_EQ(Other(), " 12");
  EXPECT_EQ(Value(), "45");
  Press(parts_.plus);
  EXPECT_EQ(Other(), "00");
  EXPECT_EQ(Value(), "00");
  std::vector<std::string> shown;
  for (int tap = 0; tap < 9; ++tap) {
    Press(parts_.plus);
    shown.push_back(Other() + ":" + Value());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00: 15", "00:30", "00:45", "01:00", "01: 15", "01:30", "01:45",
                                             "02:00", "02:00"}));
  EXPECT_TRUE(Green());
  Press(parts_.enter);
  EXPECT_EQ(scene_->said, std::vector<std::string>{"qz-49"});
  Wait(0.5F * 7 + 0.1F);
  EXPECT_EQ(scene_->done, 0);
  EXPECT_EQ(Other() + ":" + Value(), "00: 15");
  Wait(0.5F);
  EXPECT_EQ(scene_->done, 1);
  EXPECT_EQ(scene_->ticks, 8);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
