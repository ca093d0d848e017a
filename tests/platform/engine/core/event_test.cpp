/*
 * Settles when two delegates are equal, when a delegate is dead, and how an event raises its
 * handlers. A delegate can be tied to a LifeToken; once the token's alive flag is cleared, calling
 * the delegate does nothing and an event drops it when raised. Each raise works on a snapshot, so
 * handlers added or removed meanwhile count from the next raise, but an owner's death counts at
 * once. The event tests append to one string, which makes the order of calls visible.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.hpp"
#include "engine/log/log_capture.hpp"

namespace engine {
namespace {

struct Counter {
  int hits = 0;
  void hit() { ++hits; }
  void other() {}
};

struct DerivedCounter : Counter {};

TEST(Delegate, IdentityRules) {
  const auto token = std::make_shared<LifeToken>();
  const auto other_token = std::make_shared<LifeToken>();
  // Both keys hold 0, so only their addresses can tell them apart.
  const int key = 0;
  const int other_key = 0;
  Counter counter;
  Counter other_counter;
  const auto noop = [] {};
  const Delegate<void()> bare(noop);

  struct Row {
    const char* name;
    Delegate<void()> a;
    Delegate<void()> b;
    bool equal;
  };
  // A bare delegate equals its copies only; wrapping the same lambda again gives a new identity. A
  // bound one compares by owner and key and ignores the callable, as the row with two separate
  // lambdas under one key shows.
  const Row rows[] = {
      {"copy of a bare callable", bare, bare, true},
      {"two bare lambdas", Delegate<void()>([] {}), Delegate<void()>([] {}), false},
      {"same lambda object wrapped twice", Delegate<void()>(noop), Delegate<void()>(noop), false},
      {"bound: same owner and identity", Delegate<void()>::bind(token, [] {}, &key),
       Delegate<void()>::bind(token, [] {}, &key), true},
      {"bound: other identity", Delegate<void()>::bind(token, noop, &key),
       Delegate<void()>::bind(token, noop, &other_key), false},
      {"bound: other owner", Delegate<void()>::bind(token, noop, &key),
       Delegate<void()>::bind(other_token, noop, &key), false},
      {"member: same object and method", Delegate<void()>::member(&counter, &Counter::hit, token),
       Delegate<void()>::member(&counter, &Counter::hit, token), true},
      {"member: other method", Delegate<void()>::member(&counter, &Counter::hit, token),
       Delegate<void()>::member(&counter, &Counter::other, token), false},
      {"member: other object", Delegate<void()>::member(&counter, &Counter::hit, token),
       Delegate<void()>::member(&other_counter, &Counter::hit, token), false},
      {"member against bound on the same object", Delegate<void()>::member(&counter, &Counter::hit, token),
       Delegate<void()>::bind(token, noop, &counter), false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.a == row.b, row.equal) << row.name;
  }
}

TEST(Delegate, OwnerLivenessAndMemberCalls) {
  const auto token = std::make_shared<LifeToken>();
  DerivedCounter counter;
  // The method pointer belongs to the base class while the object is of the derived one, so member
  // has to accept that mix.
  const auto hit = Delegate<void()>::member(&counter, &Counter::hit, token);
  const Delegate<void()> bare([] {});

  hit();
  EXPECT_EQ(counter.hits, 1);
  EXPECT_FALSE(hit.is_dead());
  EXPECT_FALSE(bare.is_dead());

  // The token object still exists; the cleared flag alone makes the delegate dead.
  token->alive = false;
  EXPECT_TRUE(hit.is_dead());
  hit();
  EXPECT_EQ(counter.hits, 1) << "a dead delegate does nothing";

  EXPECT_THROW(Delegate<void()>::bind(nullptr, [] {}, &counter), ArgumentNullError);
}

class EventTest : public testing::Test {
 protected:
  // Each call wraps a new lambda, so two results with the same text are not equal. A test that
  // wants to remove a handler has to keep the delegate it added.
  Delegate<void()> appender(std::string text) {
    return Delegate<void()>([this, text] { log += text; });
  }
  std::string log;
};

TEST_F(EventTest, RemoveTakesTheLastMatchingEntry) {
  Event<> event;
  const auto a = appender("a");
  const auto b = appender("b");
  event += a;
  event += b;
  event += a;
  // The list is a, b, a. Taking the first match would leave b, a and log "ba", so "ab" proves that
  // the last one went.
  EXPECT_TRUE(event.remove(a));
  event.raise();
  EXPECT_EQ(log, "ab");
  EXPECT_FALSE(event.remove(appender("a"))) << "an equal-looking lambda is another delegate";
  EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, HandlersAddedOrRemovedDuringARaiseTakeEffectFromTheNextRaise) {
  Event<> event;
  const auto late = appender("L");
  const auto second = appender("2");
  bool first_call = true;
  event += Delegate<void()>([&] {
    log += "1";
    // Limits the changes to the first raise; otherwise every raise would add late once more.
    if (!first_call) return;
    first_call = false;
    event += late;
    event -= second;
  });
  event += second;

  event.raise();
  EXPECT_EQ(log, "12") << "the snapshot still holds the removed handler, not the added one";
  log.clear();
  event.raise();
  EXPECT_EQ(log, "1L");
}

TEST_F(EventTest, NestedRaisesKeepTheirOwnSnapshots) {
  Event<int> event;
  event += Delegate<void(int)>([&](int depth) {
    log += "A" + std::to_string(depth);
    if (depth < 2) event.raise(depth + 1);
  });
  event += Delegate<void(int)>([&](int depth) { log += "B" + std::to_string(depth); });
  event.raise(0);
  // A0 raises depth 1 before B0 has run, and A1 raises depth 2 the same way. A2 stops the nesting,
  // then B2, B1 and B0 follow as the raises unwind.
  EXPECT_EQ(log, "A0A1A2B2B1B0");
  log.clear();
  event.raise(2);
  EXPECT_EQ(log, "A2B2");
}

TEST_F(EventTest, HandlersOfDeadOwnersAreSkippedAndDropped) {
  const auto owner = std::make_shared<LifeToken>();
  const auto doomed = std::make_shared<LifeToken>();
  const int key = 0;
  Event<> event;
  event += Delegate<void()>::bind(owner, [&] {
    log += "k";
    doomed->alive = false;
  }, &key);
  event += Delegate<void()>::bind(doomed, [&] { log += "d"; }, &key);

  event.raise();
  EXPECT_EQ(log, "k") << "an owner that dies during the raise is skipped in it";
  EXPECT_EQ(event.size(), 1u);
  EXPECT_TRUE(event.has_listeners());

  // has_listeners looks at liveness, so it turns false before any raise; the size is checked after
  // the raise that drops the dead entry.
  owner->alive = false;
  EXPECT_FALSE(event.has_listeners());
  event.raise();
  EXPECT_EQ(event.size(), 0u);
}

TEST_F(EventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  const LogCapture capture;
  Event<> event;
  event += appender("a");
  event += Delegate<void()>([] { throw ArgumentError("bad"); });
  event += appender("c");
  event.raise();
  EXPECT_EQ(log, "ac");
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, LogLevel::Exception);
  // The message joins the type name and the exception's own text.
  EXPECT_EQ(records[0].message, "ArgumentError: bad");
}

}  // namespace
}  // namespace engine
