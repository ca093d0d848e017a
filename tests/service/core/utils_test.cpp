/*
 * Checks the service's small helpers, from hashing and text conversion to random choice and smooth
 * value changes. Pure functions run under plain TEST, largely as tables of input and expected
 * output. Tests that touch preferences, the shared random, time or coroutines use ServiceTest and
 * drive its engine_ by hand, so results appear as the test seeds, advances or steps the engine.
 * Two derived fixtures add a movable wall clock and a recorder for the values a smooth instruction
 * reports.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animator/animation_clip.hpp"
#include "engine/animator/animator.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/time/timestamp.hpp"
#include "engine/time/wall_clock.hpp"
#include "service/core/settings/language.hpp"
#include "service/core/utils/buffer_manager.hpp"
#include "service/core/utils/coroutine_extensions.hpp"
#include "service/core/utils/do_smooth_instruction.hpp"
#include "service/core/utils/random_list.hpp"
#include "service/core/utils/utils.hpp"
#include "service/core/utils/weighted_random.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using Language = Languages::Language;

// MD5 works on 64-byte blocks, so the 100-character input covers a message spanning more than one
// block, and the empty input a digest made from padding alone.
TEST(Md5Test, KnownDigests) {
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Utils::Md5Sum(std::string(100, 'a')), "36a92cc94a9e0fa21f625f8bfb007adf");
}

// A GUID has 32 hex digits and 4 dashes, hence 36 characters. Index 14 opens the third group,
// which starts with the version digit; 4 marks a random GUID.
TEST_F(ServiceTest, TheDeviceIdIsAGuidKeptInThePreferences) {
  const std::string uid = Utils::GetUID();
  ASSERT_EQ(uid.size(), 36u);
  for (const std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(uid[dash], '-');
  EXPECT_EQ(uid[14], '4');
  EXPECT_EQ(uid.find_first_not_of("0123456789abcdef-"), std::string::npos);
  engine_.step_frames(2, 0.1);  // the requested save
  engine_.prefs().reload();
  EXPECT_EQ(Utils::GetUID(), uid);
}

class TimeStampTest : public ServiceTest {
 protected:
  TimeStampTest() {
    auto clock = std::make_unique<engine::ManualWallClock>(1'700'000'000'000);
    // The raw pointer is taken before the move because the engine owns the clock afterwards;
    // clock_ is valid while the engine keeps that clock.
    clock_ = clock.get();
    engine_.set_wall_clock(std::move(clock));
  }
  engine::ManualWallClock* clock_ = nullptr;
};

TEST_F(TimeStampTest, HasTimePassedComparesWithTheStoredUtcMoment) {
  using Utils::TimeSpan;
  EXPECT_TRUE(Utils::HasTimePassed("Stamp", 2.0F, true));  // missing key
  Utils::SetCurrentTimeToPref("Stamp");
  EXPECT_LT(std::stoll(engine_.prefs().get_string("Stamp")), 0);
  EXPECT_FALSE(Utils::HasTimePassed("Stamp", 2.0F, true));
  EXPECT_FALSE(Utils::HasTimePassed("Stamp", TimeSpan(0), true));  // now is not strictly later
  clock_->advance(1);
  // One TimeSpan tick is 100 ns, so the advance of 1 ms is 10,000 ticks: a span of 9,999 has
  // passed, one of exactly 10,000 has not.
  EXPECT_TRUE(Utils::HasTimePassed("Stamp", TimeSpan(10'000 - 1), false));
  EXPECT_FALSE(Utils::HasTimePassed("Stamp", TimeSpan(10'000), false));
  // The zone gains an hour at this very moment. A minute later the local clock reads 61 minutes
  // further, but little more than one minute has elapsed, so two minutes have not passed.
  engine_.set_time_zone(std::make_unique<engine::ScriptedTimeZone>(
      0, std::vector<engine::ZoneTransition>{{clock_->now_unix_ms(), engine::kMsPerHour}}));
  clock_->advance(engine::kMsPerMinute);
  EXPECT_FALSE(Utils::HasTimePassed("Stamp", TimeSpan(std::chrono::minutes(2)), true));  // zone changes do not count
  for (const char* garbage : {"soon", "12345", ""}) {
    engine_.prefs().set_string("Stamp", garbage);
    EXPECT_TRUE(Utils::HasTimePassed("Stamp", 0.0F, true)) << garbage;
  }
}

// Numeric text is refused although enums have numeric values, and a leading space is not trimmed.
// A failed match gives None unless the caller passes its own fallback.
TEST(ToEnumTest, NamesOnlyIgnoringCase) {
  const std::vector<std::pair<std::string, Language>> table{
      {"English", Language::English}, {"english", Language::English}, {"30", Language::None},
      {"", Language::None},           {" English", Language::None}};
  for (const auto& [text, expected] : table) EXPECT_EQ(Utils::ToEnum<Language>(text), expected) << text;
  EXPECT_EQ(Utils::ToEnum<Language>("Klingon", Language::Russian), Language::Russian);
}

// The digits are the fewest that read back as the same value of the same type. 0.1F gives 0.1, but
// widened to double it differs from the double 0.1 and needs 17 digits.
TEST(ToTextTest, NumbersInTheShortestFormOfTheirOwnType) {
  const std::vector<std::pair<std::string, std::string>> table{
      {Utils::ToText(0.1F), "0.1"},
      {Utils::ToText(1.0F / 3.0F), "0.33333334"},
      {Utils::ToText(16777216.0F), "16777216"},
      {Utils::ToText(1e20F), "1E+20"},
      {Utils::ToText(-0.0F), "-0"},
      {Utils::ToText(0.1), "0.1"},
      {Utils::ToText(1.0 / 3.0), "0.3333333333333333"},
      {Utils::ToText(static_cast<double>(0.1F)), "0.10000000149011612"},
      {Utils::ToText(-7), "-7"},
      {Utils::ToText(true), "True"},
      {Utils::ToText(Language::Russian), "Russian"},
  };
  for (const auto& [text, expected] : table) EXPECT_EQ(text, expected);
  EXPECT_EQ(Utils::EnumerableToString(std::vector<float>{0.1F, 2.5F}), "0:\t0.1\n1:\t2.5");
}

// A reference is removed, not decoded, so the apostrophe in the first row is lost. Without the
// closing semicolon the text stays as it is.
TEST(UnencodeHtmlTest, DropsNumericReferences) {
  const std::vector<std::pair<std::string, std::string>> table{
      {"a&#39;b", "ab"}, {"&#1;&#2;x", "x"}, {"plain", "plain"}, {"a&#39", "a&#39"}, {"a&#1;b&#2", "ab&#2"}};
  for (const auto& [input, expected] : table) EXPECT_EQ(Utils::UnencodeHtml(input), expected) << input;
}

TEST_F(ServiceTest, CollectionHelpers) {
  const std::vector<int> empty;
  EXPECT_EQ(Utils::CopyAndAddToEnd(empty, 5), (std::vector<int>{5}));
  EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{1, 2}, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
  // An index past the end or before the start gives back an unchanged copy instead of an error.
  EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int>{1, 2, 3}, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector<int>{1, 2, 3}, -1), (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(Utils::GetRandomElement(empty), engine::ArgumentError);
  EXPECT_THROW(Utils::GetRandomIndex(empty, [](int) { return true; }), engine::ArgumentError);
  const std::vector<int> values{1, 2, 3, 4};
  // The search starts at a random place, so several rounds vary the start. When nothing matches,
  // the index is still a valid one from 0 to 3 and cannot be used to detect a miss.
  for (int round = 0; round < 8; ++round) {
    EXPECT_EQ(Utils::GetRandomElement(values, [](int v) { return v == 3; }), 3);  // found after wrapping
    const int none = Utils::GetRandomIndex(values, [](int) { return false; });
    EXPECT_GE(none, 0);
    EXPECT_LT(none, 4);
  }
  EXPECT_EQ(Utils::ConvertToString(std::vector<float>{0.5F, 2.0F}), "Length = 2\n0:\t0.5\n1:\t2");
  EXPECT_EQ(Utils::ConvertToString(std::map<std::string, bool>{{"on", true}}), "Length = 1\non:\tTrue");
  EXPECT_EQ(Utils::EnumerableToString(std::vector<Language>{Language::English}), "0:\tEnglish");
  std::set<std::string> names;
  Utils::Add(names, Language::Russian);
  EXPECT_EQ(names, (std::set<std::string>{"Russian"}));
}

// Repeats the shuffle with a second generator of the same seed. n runs from 5 down to 2: four
// draws, each swapping position n - 1 with one from 0 to n - 1. A change in their number, order or
// range breaks the match.
TEST_F(ServiceTest, ShuffleThisSwapsFromTheEndOnTheSharedRandom) {
  engine_.random().seed(7);
  std::vector<int> list{0, 1, 2, 3, 4};
  Utils::ShuffleThis(list);
  engine::Random reference(7);
  std::vector<int> expected{0, 1, 2, 3, 4};
  for (int n = 5; n >= 2; --n) std::swap(expected[static_cast<std::size_t>(reference.range(0, n))], expected[n - 1]);
  EXPECT_EQ(list, expected);
}

// Weights 1, 1, 2 sum to 4, so the lookups are 0.25, 0.5 and 1. A needle equal to a lookup belongs
// to that entry, and one above the last, such as 1.5, is held to the last index.
TEST(WeightedRandomTest, RunningSumsPickTheFirstNotBelowTheNeedle) {
  const std::vector<float> weights{1, 1, 2};
  const auto lookups = WeightedRandom::CalcLookups(weights);
  const std::vector<std::pair<float, int>> table{{0.0F, 0}, {0.25F, 0}, {0.2500001F, 1}, {0.5F, 1},
                                                 {0.5000001F, 2}, {1.0F, 2}, {1.5F, 2}};
  for (const auto& [needle, expected] : table) EXPECT_EQ(WeightedRandom::BinarySearch(needle, lookups), expected) << needle;
  // With a total of zero the entries get equal shares instead of a division by zero.
  EXPECT_EQ(WeightedRandom::CalcLookups(std::vector<float>{0, 0}), (std::vector<float>{0.5F, 1.0F}));
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
}

TEST_F(ServiceTest, RandomListCyclesWithPositionZeroLast) {
  engine_.random().seed(3);
  RandomList<int> list(std::vector<int>{10, 20, 30});
  const int first = list.Get();
  // Copied after the first Get, so it holds the order that call read from.
  const std::vector<int> shuffled(list.begin(), list.end());
  EXPECT_EQ(first, shuffled[1]);
  EXPECT_EQ(list.Get(), shuffled[2]);
  EXPECT_EQ(list.Get(), shuffled[0]);
  list.push_back(40);  // a change of one keeps the order
  EXPECT_EQ(list.Get(), shuffled[1]);
  EXPECT_EQ(RandomList<int>().Get(), 0);
}

TEST_F(ServiceTest, BufferManagerKeepsValuesByTypedKey) {
  BufferManager::SetVar("level", 3);
  EXPECT_EQ(BufferManager::GetVar<int>("level"), 3);
  EXPECT_EQ(BufferManager::GetVar<std::string>("level", "none"), "none");
  BufferManager::RemoveVar("level");
  EXPECT_EQ(BufferManager::GetVar<int>("level", -1), -1);
}

class SmoothTest : public ServiceTest {
 protected:
  SmoothTest() { Boot(); }
  // Steps until the completion callback fires or the frame limit is reached. The callback refers
  // to a local flag, so pass enough frames for the instruction to end within this call.
  std::vector<float> Run(std::shared_ptr<DoSmoothInstruction> instruction, int frames, double dt = 0.25) {
    bool done = false;
    instruction->OnComplete([&] { done = true; });
    CoroutineHandler::Start(DoSmoothInstruction::AsRoutine(instruction));
    for (int i = 0; i < frames && !done; ++i) engine_.step(dt);
    completed = done;
    return values;
  }
  std::function<void(float)> Recorder() {
    return [this](float value) { values.push_back(value); };
  }
  std::vector<float> values;
  bool completed = false;
};

// One pass lasts 0.5 s, two frames of 0.25 s. The two loops are one pass up and one back, and the
// turning value 1 is reported once.
TEST_F(SmoothTest, YoyoTwiceGoesThereAndBack) {
  auto instruction = std::make_shared<DoSmoothInstruction>(0.0F, 1.0F, 0.5F, Recorder());
  instruction->SetLoop(2, true);
  Run(instruction, 20);
  EXPECT_TRUE(completed);
  EXPECT_EQ(values, (std::vector<float>{0.0F, 0.5F, 1.0F, 0.5F, 0.0F}));  // the first step runs at dt 0
}

TEST_F(SmoothTest, FromRunsBackwards) {
  auto instruction = std::make_shared<DoSmoothInstruction>(0.0F, 1.0F, 0.5F, Recorder());
  instruction->From();
  Run(instruction, 20);
  EXPECT_EQ(values, (std::vector<float>{1.0F, 0.5F, 0.0F}));
  EXPECT_FLOAT_EQ(instruction->startValue.x, 1.0F);
}

TEST_F(SmoothTest, ZeroDurationReportsTheTargetOnceAndCompletes) {
  auto instruction = std::make_shared<DoSmoothInstruction>(0.0F, 4.0F, 0.0F, Recorder());
  instruction->SetLoop(3, false);
  Run(instruction, 5);
  EXPECT_TRUE(completed);
  EXPECT_EQ(values, (std::vector<float>{4.0F}));
}

// At time scale 0 the scaled frame time is 0 and a scaled run would stay at its start, so ending
// within five frames shows that unscaled time is used.
TEST_F(SmoothTest, UnscaledRunsAtTimeScaleZero) {
  engine_.time().set_time_scale(0);
  engine_.step(0.25);
  auto instruction = std::make_shared<DoSmoothInstruction>(0.0F, 1.0F, 0.5F, Recorder());
  instruction->SetUnscaleTime(true);
  Run(instruction, 5);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(values.back(), 1.0F);
}

// Callbacks come on a later frame, not inside OnComplete. The empty handle counts as finished and
// fires on the next step; the ten-second wait fires on the step after Kill, with just 0.2 s gone.
TEST_F(SmoothTest, OnCompleteFollowsAStoppedRoutineAndAnEmptyHandle) {
  int calls = 0;
  const auto watched = CoroutineHandler::Start(engine::wait_seconds(10), nullptr, false, false);
  CoroutineExtensions::OnComplete(watched, [&] { ++calls; });
  CoroutineExtensions::OnComplete({}, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  engine_.step(0.1);
  EXPECT_EQ(calls, 1);
  CoroutineExtensions::Kill(watched);
  engine_.step(0.1);
  EXPECT_EQ(calls, 2);
}

TEST_F(ServiceTest, ClipLengthByNameElseOneError) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->set_name("Wave");
  clip->length = 1.5F;
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState state;
  state.name = "Wave";
  state.clip = clip;
  controller->layers.emplace_back().states.push_back(state);
  engine::SceneObject& object = engine_.create_object("Chef");
  // The object is inactive, so the length has to come from the controller's states and not from a
  // playing animation.
  object.set_active(false);
  auto& animator = object.add_component<engine::Animator>();
  animator.controller = controller;
  EXPECT_FLOAT_EQ(Utils::GetClipLength(animator, "Wave"), 1.5F);
  EXPECT_FLOAT_EQ(Utils::GetClipLength(animator, "Jump"), 0.0F);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log_.contains("Animator [Chef] have no clip with name: Jump"));
}

}  // namespace
}  // namespace KWO::testing
