/*
 * Tests canvas scaling, hit order, button clicks, the choice of the current event system and
 * layout shares. Apart from the scale table, which calls its function directly, the tests build
 * objects through UiFixture and step the engine so that sizes and hit data catch up before they
 * are read. The fixture's screen is 1280 x 720, so images placed at the origin of a canvas lie
 * around (640, 360).
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/layout_group.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

TEST(CanvasScaler, ScaleFactorTable) {
  struct Case {
    Vector2 screen, reference;
    ScreenMatchMode mode;
    float match, expected;
  };
  // Expand takes the smaller of the two screen-to-reference ratios and Shrink the larger: 720/700
  // = 1.0286 and 1280/700 = 1.8286. Matching blends the ratios by powers, so 2 and 0.5 at a match
  // of 0.5 give 1, where a plain average would give 1.25.
  const Case cases[] = {
      {{1280, 720}, {700, 700}, ScreenMatchMode::Expand, 0, 1.0286f},
      {{1280, 720}, {700, 700}, ScreenMatchMode::Shrink, 0, 1.8286f},
      {{1920, 1080}, {1920, 1080}, ScreenMatchMode::Expand, 0, 1.0f},
      {{1280, 720}, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.6667f},
      {{2000, 500}, {1000, 1000}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    ScalerSettings settings{ScaleMode::ScaleWithScreenSize, 1, c.reference, c.mode, c.match};
    EXPECT_NEAR(scale_factor_for(settings, c.screen), c.expected, 1e-3f);
  }
  EXPECT_EQ(scale_factor_for({}, {640, 480}), 1.0f);
}

TEST(Canvas, OverlayCanvasSizeIsTheScreenOverTheScaleFactor) {
  UiFixture f;
  Canvas& canvas = f.canvas("Canvas");
  canvas.object().add_component<CanvasScaler>().settings = {ScaleMode::ScaleWithScreenSize, 1, {700, 700},
                                                            ScreenMatchMode::Expand, 0};
  f.engine.step();
  auto& rect = static_cast<RectTransform&>(canvas.transform());
  // The factor is 720/700, so the width is 1280 / 1.0286 = 1244.4 and the height comes back to the
  // reference 700.
  EXPECT_NEAR(rect.size().x, 1244.4f, 0.1f);
  EXPECT_NEAR(rect.size().y, 700.0f, 0.01f);
  // The root sits at the screen centre, so world positions are screen pixels.
  EXPECT_NEAR(rect.world_corners()[0].x, 0.0f, 0.01f);
  EXPECT_NEAR(rect.world_corners()[2].y, 720.0f, 0.01f);
}

TEST(Canvas, HitOrderAcrossCanvasesAndInsideOne) {
  UiFixture f;
  // The number is the sort order, higher in front. Middle and Later tie at 0, and the one created
  // later wins.
  Canvas& low = f.canvas("Low", -500);
  Canvas& service = f.canvas("Service", 32766);
  Canvas& middle = f.canvas("Middle", 0);
  Canvas& later = f.canvas("Later", 0);
  for (Canvas* canvas : {&low, &service, &middle, &later}) f.image("Image", canvas->transform(), {0, 0, 200, 200});
  // A child of Middle's image, so it lies in front of its parent and is hit before it.
  Image& top_child = f.image("Top", middle.transform().child(0), {0, 0, 50, 50});
  f.engine.step();
  std::vector<std::string> order;
  for (const UiHit& hit : f.ui.raycast_all({640, 360})) order.push_back(hit.canvas->name() + "/" + hit.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Service/Image", "Later/Image", "Middle/Top", "Middle/Image", "Low/Image"}));

  // Zero scale, disabled graphics and groups that do not block are never hit.
  top_child.transform().set_local_scale({0, 1, 1});
  // Together with the zero scale above and the group below, this removes Top and the whole of
  // Later and Service from the hits.
  later.transform().child(0).object().get_component<Image>()->set_enabled(false);
  service.transform().child(0).object().add_component<CanvasGroup>().blocks_raycasts = false;
  f.engine.step();
  order.clear();
  for (const UiHit& hit : f.ui.raycast_all({640, 360})) order.push_back(hit.canvas->name() + "/" + hit.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Middle/Image", "Low/Image"}));
  // The images cover x 540 to 740 and y 260 to 460, so this point misses them all.
  EXPECT_FALSE(f.ui.raycast_all({10, 10}).size());
}

TEST(Button, ClickSemantics) {
  UiFixture f;
  Canvas& canvas = f.canvas("Canvas");
  Image& background = f.image("Button", canvas.transform(), {0, 0, 200, 100});
  auto& button = background.object().add_component<Button>();
  button.target_graphic = background.ref_as<Graphic>();
  int clicks = 0;
  const ListenerId id = button.on_click().add_listener([&] { ++clicks; });
  f.engine.step();
  const Vector2 centre{640, 360};

  f.click(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(f.ui.is_pointer_over_ui(0));

  f.press(centre);  // released elsewhere: no click
  f.release({10, 10});
  EXPECT_EQ(clicks, 1);

  button.set_interactable(false);  // swallowed, tinted as disabled
  f.engine.step();
  EXPECT_EQ(background.tint().a, 0.5f);
  f.click(centre);
  EXPECT_EQ(clicks, 1);

  // Made interactable again first, so that an unchanged count can only come from the removed
  // listener.
  button.set_interactable(true);
  button.on_click().remove_listener(id);
  f.click(centre);
  EXPECT_EQ(clicks, 1);  // the removed listener is not called

  // A handler that destroys its own object ends cleanly.
  button.on_click().add_listener([&] { f.engine.destroy_immediate(button.object()); });
  // The object goes away while its own click is being delivered. After this, background and button
  // refer to a destroyed object, so only the fixture is used.
  f.click(centre);
  f.engine.step();
  EXPECT_TRUE(f.ui.raycast_all(centre).empty());
}

TEST(EventSystem, CurrentEnsureAndDisabled) {
  UiFixture f;
  EventSystem* first = EventSystem::current();
  ASSERT_NE(first, nullptr);
  // An existing system is returned instead of a second one being made.
  EXPECT_EQ(&ensure_event_system(), first);
  auto& second = f.engine.create_object("Second").add_component<EventSystem>();
  // The system added last takes over while enabled; disabling it hands the role back to the first.
  EXPECT_EQ(EventSystem::current(), &second);
  second.set_enabled(false);
  EXPECT_EQ(EventSystem::current(), first);

  Canvas& canvas = f.canvas("Canvas");
  // Larger than the screen, so the press at (100, 100) is bound to land on it.
  f.image("Blocker", canvas.transform(), {0, 0, 2000, 2000});
  f.engine.step();
  f.press({100, 100});
  EXPECT_TRUE(f.ui.is_pointer_over_ui(0));
  // No enabled system is left now, so the pointer state from the press must not linger.
  first->set_enabled(false);
  f.release({100, 100});
  EXPECT_FALSE(f.ui.is_pointer_over_ui(0));
}

TEST(LayoutGroup, HorizontalAndVerticalShares) {
  UiFixture f;
  Canvas& canvas = f.canvas("Canvas");
  RectTransform& row = f.make("Row", &canvas.transform(), {0, 0, 300, 50});
  auto& horizontal = row.object().add_component<HorizontalLayout>();
  // Shares are (300 - 10 padding - 20 spacing) / 3 = 90 wide and 50 - 10 = 40 high, and the left
  // edges step by 90 + 10.
  horizontal.spacing = 10;
  horizontal.padding = {5, 5, 5, 5};
  for (int i = 0; i < 3; ++i) f.make("B" + std::to_string(i), &row);
  RectTransform& column = f.make("Column", &canvas.transform(), {0, 0, 100, 210});
  column.object().add_component<VerticalLayout>();
  for (int i = 0; i < 4; ++i) f.make("R" + std::to_string(i), &column);
  // An inactive child takes no share: 210 / 3 = 70 each, not 52.5.
  column.child(3).object().set_active(false);
  f.engine.step();
  for (int i = 0; i < 3; ++i) {
    const auto& button = static_cast<RectTransform&>(row.child(i));
    EXPECT_NEAR(button.size().x, 90, 1e-3f);
    EXPECT_NEAR(button.size().y, 40, 1e-3f);
    // The local position is that of the pivot; adding the child's rect x and subtracting the row's
    // gives the distance between left edges.
    EXPECT_NEAR(button.local_position().x + button.rect().x - row.rect().x, 5 + 100 * i, 1e-3f);
    const auto& item = static_cast<RectTransform&>(column.child(i));
    EXPECT_NEAR(item.size().y, 70, 1e-3f);
  }
}

}  // namespace
}  // namespace engine::ui
