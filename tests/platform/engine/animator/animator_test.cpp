/*
 * Runs an animator through an engine in 0.25 s steps and checks its state, its normalized time and
 * the log of calls it made. Clip events and state behaviours write to one shared list, so their
 * relative order can be tested as well as their number. Requests and parameters are set between
 * steps and take effect in a later step. The expected times are worked out from the step, the clip
 * length and the speeds.
 */
#include <cmath>

#include "animator_fixture.hpp"
#include "engine/animator/state_behaviour.hpp"

namespace engine::animator_testing {
namespace {

// Records "enter <label>" / "exit <label>" on the animated object's receiver.
struct RecorderBehaviour : StateBehaviour {
  std::string label;
  // Goes through the same receiver as the clip events, so the object must carry an EventReceiver:
  // the pointer is used at once.
  void note(Animator& animator, const char* what) {
    animator.object().get_component<EventReceiver>()->record(std::string(what) + " " + label);
  }
  void on_state_enter(Animator& animator, const AnimatorStateInfo&, int) override { note(animator, "enter"); }
  void on_state_exit(Animator& animator, const AnimatorStateInfo&, int) override { note(animator, "exit"); }
};

struct AnimatorTest : ::testing::Test, AnimatorFixture {
  AnimatorTest() {
    // The fixture is constructed anew for each test, so the factory is registered before
    // add_animator loads a controller that uses it.
    StateBehaviourRegistry::instance().add("Recorder", [](BehaviourFields fields) {
      auto behaviour = std::make_unique<RecorderBehaviour>();
      for (const auto& [name, value] : fields) {
        if (name == "label") behaviour->label = std::get<std::string>(value);
      }
      return behaviour;
    });
  }
};

TEST_F(AnimatorTest, PlayRequestsApplyAtTheNextStepAndTheLastOneWins) {
  add_animator();
  EXPECT_TRUE(in("idle"));  // the default state, before any step

  // Play of the current state every frame continues it.
  for (int i = 0; i < 3; ++i) {
    // Continuing gives 3 × 0.25 s of a 1 s clip, so 0.75, and one start event. A restart on each
    // call would leave the time at 0.25 and fire the start event three times.
    animator->play("idle");
    steps(1);
  }
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 0.75f);
  EXPECT_EQ(count("A Mark start"), 1);

  // Not visible before the step; the last request of the frame wins.
  animator->play("talk");
  animator->play("wave");
  EXPECT_TRUE(in("idle"));
  steps(1);
  EXPECT_TRUE(in("wave"));
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 0.5f);  // 0.25 of 0.5 s

  // An explicit normalized time jumps, even within the current state.
  animator->play("wave", 0, 0.0f);
  // Without the jump this step would go on from 0.5 to 1.0; the restart gives 0 + 0.25 / 0.5
  // instead.
  steps(1);
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 0.5f);
}

TEST_F(AnimatorTest, TransitionsFollowConditionsConsumeTheirTriggersAndFireOncePerStep) {
  add_animator();
  steps(1);

  // A trigger no transition of the state tests is kept until one does.
  animator->set_bool("isTalk", true);
  steps(1);
  EXPECT_TRUE(in("talk"));
  animator->set_trigger("Joy");
  steps(1);
  EXPECT_TRUE(in("talk"));
  EXPECT_TRUE(animator->get_bool("Joy"));
  animator->set_bool("isTalk", false);
  steps(1);
  EXPECT_TRUE(in("idle"));  // one transition per step: Joy waits
  steps(1);
  EXPECT_TRUE(in("joy"));
  EXPECT_FALSE(animator->get_bool("Joy"));  // consumed

  // Exit time 1 on the 0.5 s clip: back to idle on the second 0.25 step.
  steps(1);
  // The step that took the transition left joy at time 0, so the two steps here reach 0.5 and then
  // 1.0, and the exit is taken in the step that reaches it.
  EXPECT_TRUE(in("joy"));
  steps(1);
  EXPECT_TRUE(in("idle"));

  // A reset trigger does nothing.
  animator->set_trigger("Joy");
  animator->reset_trigger("Joy");
  steps(1);
  EXPECT_TRUE(in("idle"));

  // Any-state transitions come first; the next step leaves talk (isTalk false).
  animator->set_trigger("Talk");
  steps(1);
  EXPECT_TRUE(in("talk"));
  steps(1);
  EXPECT_TRUE(in("idle"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingLoopBoundaries) {
  struct Row {
    const char* name;
    std::function<void(AnimatorFixture&)> setup;
    std::vector<std::pair<std::string, int>> counts;
  };
  // Twelve steps of 0.25 s cover three passes of the 1 s idle clip. The start event counts 4, at
  // 0, 1, 2 and 3 s, since the last step also opens the fourth pass; mid and end count 3.
  const std::vector<Row> rows = {
      {"three loops", [](AnimatorFixture&) {}, {{"A Mark start", 4}, {"A Mark mid", 3}, {"A Mark end", 3}}},
      {"speed 0", [](AnimatorFixture& t) { t.animator->speed = 0; }, {{"A Mark start", 0}, {"A Mark mid", 0}}},
      {"disabled", [](AnimatorFixture& t) { t.animator->set_enabled(false); }, {{"A Mark start", 0}}},
      {"non-looping end once", [](AnimatorFixture& t) { t.animator->play("wave"); }, {{"A Show true", 1}}},
      {"two receivers",
       [](AnimatorFixture& t) {
         auto& second = t.hero.add_component<EventReceiver>();
         second.label = "B";
         second.log = &t.events;
       },
       {{"A Mark mid", 3}, {"B Mark mid", 3}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A local fixture per row keeps the logs apart. The setup runs before the first step, or the
    // start event would already be logged in the "speed 0" and "disabled" rows.
    AnimatorFixture t;
    t.add_animator();
    row.setup(t);
    t.steps(12);  // 3 s
    for (const auto& [entry, expected] : row.counts) EXPECT_EQ(t.count(entry), expected) << entry;
  }
}

TEST_F(AnimatorTest, AnEventWithoutReceiverWarnsAndPlayGoesOn) {
  add_animator();
  animator->set_bool("isTalk", true);  // talk returns to idle without it
  animator->play("talk");
  steps(2);
  EXPECT_TRUE(log_capture.contains(LogLevel::Warning, "Animation event 'Nobody' on Hero has no receiver"));
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 1.0f);  // speed 2
}

TEST_F(AnimatorTest, LengthDividesByStateSpeedAndSpeedParameterButNotAnimatorSpeed) {
  add_animator();
  animator->set_float("speed", 0.5f);
  steps(2);
  // The 1 s clip at parameter speed 0.5 lasts 2 s, so two steps cover 0.5 / 2 = 0.25 of it.
  EXPECT_FLOAT_EQ(animator->current_state_info().length, 2.0f);
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 0.25f);

  // Animator speed scales the elapsed time and not the length: two steps now add 2 × 0.25 × 2 = 1
  // s, half of the 2 s, to the 0.25 reached before.
  animator->speed = 2;
  steps(2);
  EXPECT_FLOAT_EQ(animator->current_state_info().length, 2.0f);
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 0.75f);

  animator->set_bool("isTalk", true);
  animator->play("talk");
  steps(1);
  EXPECT_FLOAT_EQ(animator->current_state_info().length, 0.5f);
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 1.0f);  // 0.25 × 2 × 2
}

TEST_F(AnimatorTest, UnscaledModeAdvancesAtTimeScaleZero) {
  for (const auto mode : {AnimatorUpdateMode::Scaled, AnimatorUpdateMode::Unscaled}) {
    AnimatorFixture t;
    t.add_animator().update_mode = mode;
    // Scaled time stands still, so only the unscaled animator moves: two steps, 0.5 s of a 1 s
    // clip.
    t.engine.time().set_time_scale(0);
    t.steps(2);
    EXPECT_FLOAT_EQ(t.animator->current_state_info().normalized_time,
                    mode == AnimatorUpdateMode::Unscaled ? 0.5f : 0.0f);
  }
}

TEST_F(AnimatorTest, DisabledAnimatorsKeepStateAndPendingRequests) {
  add_animator();
  steps(1);
  animator->set_enabled(false);
  // The request stays pending through two steps that also leave idle at 0.25, and applies in the
  // first step after enabling.
  animator->play("wave");
  steps(2);
  EXPECT_TRUE(in("idle"));
  EXPECT_FLOAT_EQ(animator->current_state_info().normalized_time, 0.25f);
  animator->set_enabled(true);
  steps(1);
  EXPECT_TRUE(in("wave"));
}

TEST_F(AnimatorTest, BehavioursHearEnterAndExitInTransitionOrder) {
  add_animator();
  steps(1);
  animator->set_trigger("Joy");
  steps(3);  // idle → joy, then joy's exit time
  // Events crossed in a step come after that step's exits and enters: idle passes its mid event in
  // the step that leaves it, yet "Mark mid" follows "enter J", and joy's own event follows "enter
  // I".
  const std::vector<std::string> expected = {"A enter I", "A Mark start", "A exit I",  "A enter J",
                                             "A Mark mid", "A exit J",     "A enter I", "A Show true"};
  EXPECT_EQ(events, expected);
}

TEST_F(AnimatorTest, ATransitionDurationWarnsOnceAtLoadAndSwitchesAtOnce) {
  constexpr const char* kBlended = R"({
    "parameters": [{"name": "Joy", "type": "trigger"}],
    "layers": [{"name": "Base", "default_state": "idle",
      "states": [{"name": "idle", "clip": "Anim/idle"}, {"name": "joy", "clip": "Anim/joy"}],
      "transitions": [{"from": "idle", "to": "joy", "duration": 0.3, "conditions": [{"parameter": "Joy", "op": "set"}]},
                      {"from": "joy", "to": "idle", "exit_time": 1, "duration": 0}]}]})";
  const auto duration_warnings = [&] {
    std::size_t found = 0;
    for (const LogRecord& record : log_capture.records()) {
      found += record.level == LogLevel::Warning && record.message.find("transition duration") != std::string::npos;
    }
    return found;
  };
  add_animator(kBlended);
  EXPECT_EQ(duration_warnings(), 1u);
  EXPECT_TRUE(log_capture.contains(LogLevel::Warning, "transition duration 0.3 is treated as 0"));
  // A second animator on the same controller: no new warning.
  auto& twin = engine.create_object("Twin").add_component<Animator>();
  // Sharing the controller object means it is not parsed again, so the count checked at the end
  // must still be 1.
  twin.controller = animator->controller;
  steps(1);
  animator->set_trigger("Joy");
  twin.set_trigger("Joy");
  steps(1);
  for (Animator* a : {animator, &twin}) {
    EXPECT_TRUE(a->current_state_info().is_name("joy"));
    EXPECT_FLOAT_EQ(a->current_state_info().normalized_time, 0.0f) << "switched at once";
  }
  steps(1);
  for (Animator* a : {animator, &twin}) {
    EXPECT_FLOAT_EQ(a->current_state_info().normalized_time, 0.5f) << "a whole step in joy: nothing blends";
  }
  steps(1);
  EXPECT_TRUE(in("idle"));
  EXPECT_EQ(duration_warnings(), 1u);
}

TEST_F(AnimatorTest, ControllerInspectionListsStatesParametersClipsAndEvents) {
  const auto controller = AnimatorController::parse(kController, resolver, "Test");
  EXPECT_EQ(controller->state_names(), (std::vector<std::string>{"idle", "talk", "joy", "wave"}));
  ASSERT_EQ(controller->parameters.size(), 4u);
  EXPECT_EQ(controller->parameters[3].name, "speed");
  EXPECT_EQ(controller->parameters[3].default_value, 1.0);
  const auto clips = controller->clips();
  // Four states but three clips: a clip that two states use is listed once.
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[2].name, "joy");
  EXPECT_FLOAT_EQ(clips[2].length, 0.5f);
  const auto events = controller->clip_events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].method, "Mark");  // sorted by time within the clip
  EXPECT_FLOAT_EQ(events[1].time, 0.5f);
  EXPECT_EQ(events[4].clip, "joy");
  EXPECT_EQ(Animator::string_to_hash("idle"), 0xc301cf93u);  // FNV-1a 32
}

}  // namespace
}  // namespace engine::animator_testing
