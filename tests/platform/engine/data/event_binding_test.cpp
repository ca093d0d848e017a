/*
 * Checks how an event described in a scene file runs: the calls stored in the file come first,
 * then the listeners added by code. The fixture loads events.scene.json into a fresh engine and
 * takes the integer event from Button's Probe. The tests invoke it and read the result back from
 * the process-wide `calls()` log and from captured warnings.
 */
#include <gtest/gtest.h>

#include "authored_fixture.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {
namespace {

class EventBindingTest : public ::testing::Test {
 protected:
  // The types must be registered before the file names them. The warnings of the load are copied
  // out so a test can tell them from those of invoke, and the log is cleared last to drop what the
  // load recorded.
  void SetUp() override {
    register_authored_fixture();
    LogCapture load_capture;
    ASSERT_TRUE(populate_scene(nlohmann::json::parse(fixture_text("events.scene.json")), "events.scene.json", engine_,
                               engine_.active_scene(), resolver_));
    load_warnings_ = load_capture.records();
    event_ = &engine_.find("Button")->get_component<Probe>()->scored_;
    calls().clear();
  }

  Engine engine_;
  FakeResolver resolver_{engine_};
  std::vector<LogRecord> load_warnings_;
  EventBinding<int>* event_ = nullptr;
};

TEST_F(EventBindingTest, PersistentCallsRunInOrderWithTheirArgumentsThenListeners) {
  // Resolved at load: the unknown method warns then.
  ASSERT_EQ(load_warnings_.size(), 1u);
  EXPECT_NE(load_warnings_[0].message.find("no method 'Nope'"), std::string::npos) << load_warnings_[0].message;

  event_->add_listener([](int value) { calls().push_back("listener(" + std::to_string(value) + ")"); });
  LogCapture capture;
  event_->invoke(42);
  // Ten calls are stored: eight log here, Fail throws and Nope has no method. Count(3) got its
  // constant from the file, Count(42) the value given to invoke.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Say(hi)", "SetFlag(true)", "Count(3)", "Speed(2.5)", "Point(Target)",
                                               "Count(42)", "Bump(Gone)", "Bump(Target)", "listener(42)"}));
  // The throwing method is logged; the unknown one warns again; the rest still ran.
  EXPECT_TRUE(capture.contains(LogLevel::Exception, "Fail always throws"));
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "no method 'Nope'"));
}

TEST_F(EventBindingTest, ADeadTargetWarnsAndTheNextCallStillRuns) {
  engine_.destroy_immediate(*engine_.find("Gone"));
  LogCapture capture;
  event_->invoke(1);
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "missing or destroyed"));
  EXPECT_EQ(calls().back(), "Bump(Target)");
}

TEST_F(EventBindingTest, RemoveAllDropsRunTimeListenersOnly) {
  const ListenerId first = event_->add_listener([](int) { calls().push_back("first"); });
  event_->add_listener([](int) { calls().push_back("second"); });
  EXPECT_TRUE(event_->remove_listener(first));
  event_->invoke(0);
  // Listeners follow the stored calls; with none left, Bump(Target) is last again, as below.
  EXPECT_EQ(calls().back(), "second");

  event_->remove_all_listeners();
  calls().clear();
  event_->invoke(0);
  EXPECT_EQ(event_->listener_count(), 0u);
  EXPECT_EQ(event_->persistent_calls().size(), 10u);
  EXPECT_EQ(calls().back(), "Bump(Target)");
}

}  // namespace
}  // namespace engine::testing
