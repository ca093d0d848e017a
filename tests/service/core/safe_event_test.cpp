/*
 * Pins down which handlers a SafeEvent calls, in what order, and which stay subscribed. A table of
 * small scripts subscribes and raises on a fresh event with handlers that log their names; the log
 * and the remaining count are then compared. Further tests cover the log entries for a thrown
 * exception, a thrown int and a destroyed target. The last one checks when two callbacks are
 * equal, since ignoring duplicates and removing handlers depend on that.
 */
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/script.hpp"
#include "service/core/events/safe_event.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using Log = std::vector<std::string>;

// Named handlers: the same name is the same identity.
class Handlers {
 public:
  explicit Handlers(Log& log) : log_(log) {}
  // The token is the address of the name's map entry, which stays put when other names are added
  // because std::map does not move its nodes. The extra function runs after logging and lets a
  // handler change the event in the middle of a walk. The callback captures this, so it must not
  // be called once the Handlers object is gone.
  Action Named(const std::string& name, std::function<void()> also = {}) {
    return WithToken<void()>(&tokens_[name], [this, name, also] {
      log_.push_back(name);
      if (also) also();
    });
  }
  Action Throwing(const std::string& name) {
    return WithToken<void()>(&tokens_[name], [this, name] {
      // Logged before the throw, so the log shows that the handler was reached.
      log_.push_back(name);
      throw std::runtime_error(name + " failed");
    });
  }

 private:
  Log& log_;
  std::map<std::string, int> tokens_;
};

struct SafeEventCase {
  const char* name;
  // Subscribes and raises; returns nothing, the log tells what ran.
  std::function<void(SafeEvent<void()>&, Handlers&)> run;
  // Expected names in call order, taken over all the raises of one run.
  Log calls;
  // Handlers still subscribed after the run; above 0, the event must also convert to true.
  int count_after;
};

class SafeEventTest : public ServiceTest, public ::testing::WithParamInterface<SafeEventCase> {};

TEST_P(SafeEventTest, RunsHandlersAsSubscribed) {
  SafeEvent<void()> event;
  Log calls;
  Handlers handlers(calls);
  GetParam().run(event, handlers);
  EXPECT_EQ(calls, GetParam().calls);
  EXPECT_EQ(event.Count(), GetParam().count_after);
  EXPECT_EQ(static_cast<bool>(event), GetParam().count_after > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeEventTest,
    ::testing::Values(
        SafeEventCase{"DuplicateAddKeepsOne",
                      [](auto& e, auto& h) {
                        e += h.Named("A");
                        // Same token as the line before, so the event ignores it and A runs once.
                        e += h.Named("A");
                        e.Invoke();
                      },
                      {"A"}, 1},
        SafeEventCase{"SubtractAbsentOrFromEmptyChangesNothing",
                      [](auto& e, auto& h) {
                        e -= h.Named("A");
                        e += h.Named("B");
                        e -= h.Named("A");
                        e.Invoke();
                      },
                      {"B"}, 1},
        SafeEventCase{"ThrowerIsRemovedAndLaterHandlersRunBothTimes",
                      [](auto& e, auto& h) {
                        // The first Invoke logs A, T, B and drops T for throwing; the second logs
                        // A, B, which leaves a count of 2.
                        e += h.Named("A");
                        e += h.Throwing("T");
                        e += h.Named("B");
                        e.Invoke();
                        e.Invoke();
                      },
                      {"A", "T", "B", "A", "B"}, 2},
        SafeEventCase{"AddedDuringTheWalkRunsWhenNotAddedByTheLast",
                      [](auto& e, auto& h) {
                        // N is appended while B is still to come, so the same walk reaches it: A,
                        // B, N.
                        e += h.Named("A", [&] { e += h.Named("N"); });
                        e += h.Named("B");
                        e.Invoke();
                      },
                      {"A", "B", "N"}, 3},
        SafeEventCase{"AddedByTheLastHandlerWaitsForTheNextInvoke",
                      [](auto& e, auto& h) {
                        e += h.Named("A");
                        // B is the last handler when it appends N, so the walk ends with B. N only
                        // shows in the count of 3.
                        e += h.Named("B", [&] { e += h.Named("N"); });
                        e.Invoke();
                      },
                      {"A", "B"}, 3},
        SafeEventCase{"RemovedBeforeItsTurnIsNotCalled",
                      [](auto& e, auto& h) {
                        e += h.Named("A", [&] { e -= h.Named("C"); });
                        e += h.Named("B");
                        e += h.Named("C");
                        e.Invoke();
                      },
                      {"A", "B"}, 2},
        SafeEventCase{"RunningHandlerRemovesItsSuccessor",
                      [](auto& e, auto& h) {
                        // B is next in line when A removes it. The walk must neither call B nor
                        // stop there, but go on to C.
                        e += h.Named("A", [&] { e -= h.Named("B"); });
                        e += h.Named("B");
                        e += h.Named("C");
                        e.Invoke();
                      },
                      {"A", "C"}, 2},
        SafeEventCase{"InvokeAndClearKeepsNewDropsOld",
                      [](auto& e, auto& h) {
                        // With InvokeAndClear, N does not run in the same raise even though A is
                        // not last. A, T and B are dropped afterwards and N stays, hence a count
                        // of 1.
                        e += h.Named("A", [&] { e += h.Named("N"); });
                        e += h.Throwing("T");
                        e += h.Named("B");
                        e.InvokeAndClear();
                      },
                      {"A", "T", "B"}, 1},
        SafeEventCase{"EmptiedEventIsFalse",
                      [](auto& e, auto& h) {
                        e += h.Named("A");
                        e -= h.Named("A");
                        // Raising an event that has no handlers left is allowed and does nothing.
                        e.Invoke();
                      },
                      {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceTest, SafeEventLogsAThrowerWithItsPrefix) {
  SafeEvent<void(int)> event;
  event += [](int value) { throw std::runtime_error("bad " + std::to_string(value)); };
  event.Invoke(3);
  const auto record = log_.find(engine::LogLevel::Exception, "SafeEvent");
  ASSERT_TRUE(record);
  // The message holds the fixed prefix, the exception type without its namespace and the what()
  // text, here with the argument 3.
  EXPECT_EQ(record->message, "CatchedException: SafeEvent runtime_error - bad 3");
  EXPECT_EQ(event.Count(), 0);
}

TEST_F(ServiceTest, SafeEventReportsAFailureThatIsNoExceptionAsInfo) {
  SafeEvent<void()> event;
  // An int is not derived from std::exception and has no what(), so the entry reads "unknown
  // exception" and goes out as Info.
  event += [] { throw 42; };
  event.InvokeAndClear();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "SafeEvent TargetInvocationException: unknown exception"));
  // InvokeAndClear has emptied the event, so the handler is added again. Invoke words its entry
  // differently, with "remove with".
  event += [] { throw 42; };
  event.Invoke();
  EXPECT_TRUE(
      log_.contains(engine::LogLevel::Info, "SafeEvent remove with TargetInvocationException: unknown exception"));
}

class Listener : public engine::Script {
 public:
  void Heard() { ++heard; }
  int heard = 0;
};

TEST_F(ServiceTest, SafeEventDropsAHandlerWhoseTargetWasDestroyed) {
  auto& listener = engine_.create_object("Listener").add_component<Listener>();
  SafeEvent<void()> event;
  event += Bind(&listener, &Listener::Heard);
  // Binding the same object and method gives an equal callback, so this is a duplicate and heard
  // becomes 1, not 2.
  event += Bind(&listener, &Listener::Heard);
  event.Invoke();
  EXPECT_EQ(listener.heard, 1);
  // The event still holds the callback after this. The next Invoke finds the target gone, logs it
  // and removes the handler. The listener reference must not be read from here on.
  engine_.destroy_immediate(listener.object());
  event.Invoke();
  EXPECT_EQ(event.Count(), 0);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "SafeEvent MissingReferenceError"));
}

void FreeHandler() {}

// Two wrappers of one free function are equal. A lambda without a token gets a new identity each
// time it is wrapped, while copying a wrapper keeps the identity. Wrapping an empty std::function
// converts to false.
TEST(CallbackIdentityTest, FreeFunctionsAreEqualBareLambdasNever) {
  EXPECT_TRUE(Function(&FreeHandler) == Function(&FreeHandler));
  auto lambda = [] {};
  EXPECT_FALSE(Action(lambda) == Action(lambda));
  const Action copy = Action(lambda);
  EXPECT_TRUE(copy == Action(copy));
  EXPECT_FALSE(static_cast<bool>(Action(std::function<void()>())));
}

}  // namespace
}  // namespace KWO::testing
