/*
 * Tests a paged view that shows two of five pages at a time and turns by shrinking the old spread
 * and growing the new one. Turns are started by calls or by swipes, and the tests follow them
 * through the active flags and x scales of the pages and a log of change events. Steps are given
 * explicit times where a turn is sampled midway.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/page_view.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

// A full-screen book of five pages shown as spreads of two.
struct BookFixture : UiFixture {
  Canvas& root = canvas("Canvas");
  PageView& book = make("Book", &root.transform(), {0, 0, 1280, 720}).object().add_component<PageView>();
  std::vector<Transform*> pages;
  std::vector<int> changes;

  BookFixture() {
    book.pages_per_view = 2;
    for (int i = 0; i < 5; ++i) pages.push_back(&image("Page", book.transform(), {0, 0, 1280, 720}).transform());
    book.on_page_changed().add_listener([this](int page) { changes.push_back(page); });
    engine.step();
  }
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (const Transform* page : pages) out.push_back(page->object().active_self());
    return out;
  }
};

TEST(PageView, TurnsASpreadByFoldingAndUnfoldingOnUnscaledTime) {
  BookFixture f;
  EXPECT_EQ(f.shown(), (std::vector<bool>{true, true, false, false, false}));
  f.engine.time().set_time_scale(0.0f);
  f.book.next();
  // The change is reported as soon as the turn starts, before any frame has run, and carries the
  // first page of the new spread.
  EXPECT_EQ(f.changes, std::vector<int>{2});
  f.engine.step(0.075);
  EXPECT_NEAR(f.pages[0]->local_scale().x, 0.5f, 1e-3f);
  EXPECT_TRUE(f.book.is_turning());
  // At 0.225 s in all, the old spread has been swapped out and the new one is half unfolded; the
  // next step, to 0.325 s, finishes the turn.
  f.engine.step(0.15);
  EXPECT_EQ(f.shown(), (std::vector<bool>{false, false, true, true, false}));
  EXPECT_NEAR(f.pages[2]->local_scale().x, 0.5f, 1e-3f);
  f.engine.step(0.1);
  EXPECT_FALSE(f.book.is_turning());
  EXPECT_EQ(f.book.current_page(), 2);
  EXPECT_FLOAT_EQ(f.pages[3]->local_scale().x, 1.0f);

  // The index is clamped to the spread that starts at page 4. Passing false switches at once, so
  // the flags are right without a step.
  f.book.set_page(99, false);  // the last spread holds the fifth page alone
  EXPECT_EQ(f.shown(), (std::vector<bool>{false, false, false, false, true}));
  f.book.next();  // nothing beyond the last page
  f.book.set_page(0, false);
  f.book.previous();
  // The calls to next() at the end and previous() at the start add no entry.
  EXPECT_EQ(f.changes, (std::vector<int>{2, 4, 0}));
}

TEST(PageView, ASwipeBeyondTheThresholdTurnsAndPageButtonsStillClick) {
  BookFixture f;
  int clicks = 0;
  // Pages overlap at full size and the later sibling is on top, so the button goes on the second
  // page of the spread.
  f.pages[1]->object().add_component<Button>().on_click().add_listener([&] { ++clicks; });
  f.press({700, 360});
  f.move({650, 360});
  f.release({650, 360});  // 50 px: too short
  EXPECT_TRUE(f.changes.empty());
  f.press({700, 360});
  // 140 px in all, enough to turn; the drag also keeps the button under it from clicking.
  for (float x : {650.0f, 600.0f, 560.0f}) f.move({x, 360});
  f.release({560, 360});
  EXPECT_EQ(f.changes, std::vector<int>{2});
  EXPECT_EQ(clicks, 0);
  f.book.set_page(0, false);
  f.engine.step();
  f.click({640, 360});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
