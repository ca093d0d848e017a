/*
 * Checks how a sequence drives its children: in order, over loops, backward, and when it is ended
 * early. Children are built as ordinary tweens, given their callbacks and then appended; from
 * there the sequence's timeline decides when each one starts. Most tests read the fixture's log
 * for the order of callbacks and the transform for the values. Half-second children take two
 * default frames, which is how the step counts are chosen.
 */
#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

using SequenceTest = TweenTest;

// Shaped like a drag-and-drop: a carrier, a path, a carrier; two loops.
TEST_F(SequenceTest, ChildrenPlayInOrderEachLoopAndReplayFromTheirCapturedStart) {
  Transform& t = object("Dragged", {0, 0, 0});
  const Vector3 points[] = {{4, 0, 0}};
  // A null setter is allowed: this tween writes nothing and only takes up half a second on the
  // timeline.
  Tween before = virtual_float(0, 1, 0.5f, nullptr);
  Tween moving = path(ref(t), points, 1).ease(Ease::Linear);
  Tween after = virtual_float(0, 1, 0.5f, nullptr);
  std::vector<float> path_x;
  moving.on_update([&path_x, &t] { path_x.push_back(t.position().x); });
  recorded(before, "before");
  recorded(moving, "path");
  recorded(after, "after");
  Sequence seq = sequence();
  seq.append(before).append(moving).append(after);
  seq.loops(2).on_step_complete(record("seq", "step")).on_complete(record("seq", "complete"));
  // One loop is 0.5 + 1 + 0.5 seconds, so two loops are 16 frames.
  step(16);
  std::vector<std::string> order;
  // Cuts off the frame number before the first space, since only the order matters here.
  for (const auto& line : log) order.push_back(line.substr(line.find(' ') + 1));
  const std::vector<std::string> one_loop{"before.start", "before.step", "before.complete", "path.start",
                                          "path.step", "path.complete", "after.start", "after.step",
                                          "after.complete", "seq.step"};
  std::vector<std::string> expected = one_loop;
  expected.insert(expected.end(), one_loop.begin(), one_loop.end());
  expected.push_back("seq.complete");
  EXPECT_EQ(order, expected);
  ASSERT_EQ(path_x.size(), 10u);  // entry plus four frames, each loop
  // The second loop must give the same positions as the first. Had the path taken its start again
  // from x = 4, its list would begin there and not at 0.
  EXPECT_EQ(std::vector<float>(path_x.begin(), path_x.begin() + 5),
            std::vector<float>(path_x.begin() + 5, path_x.end()));
  EXPECT_FLOAT_EQ(path_x.front(), 0.0f);
  EXPECT_FALSE(seq.is_active());
}

TEST_F(SequenceTest, AChildStartsFromWhereThePreviousChildLeftTheTarget) {
  Transform& t = object("T");
  Sequence seq = sequence();
  seq.append(move_x(ref(t), 4, 0.5f).ease(Ease::Linear)).append(move_x(ref(t), 0, 0.5f).ease(Ease::Linear));
  step(3);
  // The second child takes its start when its turn comes, so it runs from 4 to 0 and is at 2 after
  // one frame. A start taken at creation would be 0, and the target would not move at all.
  EXPECT_FLOAT_EQ(t.position().x, 2.0f);
  step();
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
}

TEST_F(SequenceTest, IntervalsAndCallbacksTakeTheirPlaceOnTheTimeline) {
  Transform& t = object("T");
  Sequence seq = sequence();
  seq.append_interval(0.5f).append_callback(record("seq", "callback")).append(move_x(ref(t), 4, 0.5f));
  const int f = frame();
  step(1);
  EXPECT_TRUE(log.empty());
  step(1);
  EXPECT_EQ(log, (std::vector<std::string>{fmt::format("{} seq.callback", f + 2)}));
  // The callback and the move share the 0.5 second mark, so in this frame the move has begun but
  // no time has passed in it.
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
  step(2);
  EXPECT_FLOAT_EQ(t.position().x, 4.0f);
  EXPECT_FALSE(seq.is_active());
}

TEST_F(SequenceTest, EndlessYoyoPlaysBackwardWithoutChildStartsOrCompletes) {
  Transform& t = object("Dot");
  Tween child = move_x(ref(t), 4, 0.5f).ease(Ease::Linear);
  recorded(child, "child");
  Sequence seq = sequence();
  seq.append(child).loops(-1, LoopType::Yoyo).on_step_complete(record("seq", "step"));
  std::vector<float> xs;
  for (int i = 0; i < 6; ++i) {
    step();
    xs.push_back(t.position().x);
  }
  // Each loop is two frames: up to 4, back to 0, up again. The child starts in frames 1 and 5 and
  // completes in frames 2 and 6; the backward loop adds neither, though it still counts as a step
  // of the sequence.
  EXPECT_EQ(xs, (std::vector<float>{2, 4, 2, 0, 2, 4}));
  EXPECT_EQ(count("child.start"), 2);
  EXPECT_EQ(count("child.complete"), 2);
  EXPECT_EQ(count("seq.step"), 3);
  EXPECT_TRUE(seq.is_active());
}

TEST_F(SequenceTest, CompleteFinishesUnfinishedChildrenInOrder) {
  Transform& t = object("T");
  Tween first = move_x(ref(t), 4, 0.5f);
  Tween second = move_y(ref(t), 2, 0.5f);
  first.on_complete(record("first", "complete"));
  second.on_complete(record("second", "complete"));
  Sequence seq = sequence();
  seq.append(first).append(second).on_complete(record("seq", "complete"));
  step();
  // Only half of the first child has played and the second has not started. Passing true carries
  // both to their end values and fires their completions before the sequence's own.
  seq.kill(true);
  EXPECT_EQ(t.position(), Vector3(4, 2, 0));
  std::vector<std::string> order;
  for (const auto& line : log) order.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(order, (std::vector<std::string>{"first.complete", "second.complete", "seq.complete"}));
  EXPECT_FALSE(first.is_active());
}

// A target's group is its free tweens alone: a sequence's child is left to
// its sequence, and the sequence's end takes none of the others out.
TEST_F(SequenceTest, ATargetsGroupIsItsFreeTweensBeforeAndAfterASequenceOnItEnds) {
  Transform& t = object("T");
  Sequence seq = sequence();
  seq.append(scale(ref(t), 2.0f, 1).ease(Ease::Linear));
  const Tween free = move_x(ref(t), 4, 1);
  // Counts only the free move. The scale belongs to the sequence, so it keeps growing during the
  // next two frames while x stays at 0.
  EXPECT_EQ(pause_target(ref(t)), 1);
  step(2);
  EXPECT_GT(t.local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(t.position().x, 0.0f);
  seq.kill();
  step();
  // The paused move is still found after the sequence on the same target has ended, so the count
  // is 1 again.
  EXPECT_EQ(kill_target(ref(t)), 1);
  EXPECT_FALSE(free.is_active());
}

}  // namespace
}  // namespace engine::tw::testing
