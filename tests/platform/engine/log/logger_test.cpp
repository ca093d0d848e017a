/*
 * Exercises the process-wide logger: when records reach listeners, what happens if a listener logs
 * or throws, and how captures stack. Records from the main thread are delivered during the log
 * call, while those from a worker or from inside a listener wait for Engine::step, so the tests
 * step an engine to see them. A LogCapture records at once and by default also silences the
 * console. The logger outlives each test, so listeners and captures are scoped objects.
 */
#include "engine/log/log.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"

namespace engine {
namespace {

// A listener on the process's logger for the test's lifetime: records the
// messages it hears and the thread it heard them on.
class Listener {
 public:
  explicit Listener(std::function<void(const LogRecord&)> also = {}) : also_(std::move(also)) {
    Logger::instance().listeners().add(Event<const LogRecord&>::Handler::bind(
        token_,
        [this](const LogRecord& record) {
          // Stored before also_ runs, so the message is in heard even when also_ throws.
          heard.push_back(record.message);
          if (std::this_thread::get_id() != main_) ++off_main;
          if (also_) also_(record);
        },
        this));
  }
  // The handler holds a bare this pointer and is not removed here; marking its token dead is what
  // tells the logger that the listener is gone.
  ~Listener() { token_->alive = false; }
  // A copy would share the token, and destroying the copy would mark the original dead too.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  std::vector<std::string> heard;
  int off_main = 0;

 private:
  LifeTokenPtr token_ = std::make_shared<LifeToken>();
  // Taken at construction, so a Listener must be created on the main thread for off_main to mean
  // anything.
  std::thread::id main_ = std::this_thread::get_id();
  std::function<void(const LogRecord&)> also_;
};

TEST(Logger, MainThreadRecordsReachListenersAtOnceOthersAtTheNextEarlySlot) {
  LogCapture capture;
  Engine engine;
  Listener listener;
  log_info("on the main thread");
  EXPECT_EQ(listener.heard, std::vector<std::string>{"on the main thread"});

  // After join() both records have been logged, so the checks below do not race with the worker.
  std::thread([] {
    log_warning("from a worker 1");
    log_error("from a worker 2");
  }).join();
  EXPECT_EQ(listener.heard.size(), 1u) << "not on the worker's thread";
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "from a worker 1")) << "captures record at once";
  engine.step();
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"on the main thread", "from a worker 1", "from a worker 2"}));
  EXPECT_EQ(listener.off_main, 0);
  engine.step();
  EXPECT_EQ(listener.heard.size(), 3u) << "delivered once";
}

TEST(Logger, ARecordLoggedByAListenerWaitsForTheNextDeliveryAndReachesEveryListenerOnce) {
  LogCapture capture;
  Engine engine;
  bool echoed = false;
  Listener echo([&](const LogRecord& record) {
    if (echoed || record.message != "first") return;
    // Set before logging, so a callback entered again at once would log nothing more.
    echoed = true;
    log_info("echo of first");
  });
  Listener other;
  log_info("first");
  EXPECT_EQ(other.heard, std::vector<std::string>{"first"});
  engine.step();
  EXPECT_EQ(other.heard, (std::vector<std::string>{"first", "echo of first"}));
  EXPECT_EQ(echo.heard, (std::vector<std::string>{"first", "echo of first"}));
}

TEST(Logger, AThrowingListenerIsWrittenToTheConsoleOnlyAndTheOthersStillHear) {
  Engine engine;
  Listener thrower([](const LogRecord&) { throw std::runtime_error("listener broke"); });
  // Added after the thrower, so it hears the record only if delivery goes on past the exception.
  Listener after;
  ::testing::internal::CaptureStderr();
  {
    LogCapture capture;
    log_info("heard by all");
    // Stepping twice gives a failure that was wrongly queued as a record the chance to show up.
    engine.step();
    engine.step();
    EXPECT_EQ(capture.records().size(), 1u) << "the failure is not logged again";
  }
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(after.heard, std::vector<std::string>{"heard by all"});
  EXPECT_EQ(thrower.heard, std::vector<std::string>{"heard by all"}) << "never re-dispatched";
  EXPECT_NE(console.find("[exception]"), std::string::npos) << console;
  EXPECT_NE(console.find("listener broke"), std::string::npos) << console;
  EXPECT_EQ(console.find("heard by all"), std::string::npos) << "the capture silenced the record itself";
}

TEST(Logger, CapturesNestAndTheConsoleStaysSilentWhileAnySilences) {
  ::testing::internal::CaptureStderr();
  {
    LogCapture outer(LogCapture::Console::Keep);
    log_info("outer only");
    {
      LogCapture inner;
      log_warning("both, silenced");
      {
        // Keep does not undo the silence of an enclosing capture: inner still mutes the console
        // here.
        LogCapture innermost(LogCapture::Console::Keep);
        log_error("all three, still silenced");
        EXPECT_EQ(innermost.records().size(), 1u);
      }
      EXPECT_EQ(inner.records().size(), 2u);
    }
    log_info("outer again");
    // The outer capture sees all four records, inner the two logged during its life, innermost
    // one.
    EXPECT_EQ(outer.records().size(), 4u);
    EXPECT_EQ(outer.count(LogLevel::Warning), 1u);
  }
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("[info] outer only"), std::string::npos) << console;
  EXPECT_NE(console.find("[info] outer again"), std::string::npos) << console;
  EXPECT_EQ(console.find("silenced"), std::string::npos) << console;
}

}  // namespace
}  // namespace engine
