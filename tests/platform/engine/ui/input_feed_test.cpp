/*
 * Checks that pointer and keyboard events sent through the input layer reach a button and an input
 * field. A driver injects the events into an engine with a 1280x720 screen, and the tests read the
 * effect from a click counter, the UI system or the field's text. The fixture runs one frame
 * before a test sends its first event.
 */
#include <gtest/gtest.h>

#include "engine/input/input_injector.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_input_driver.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

// A button fed by the engine's input layer rather than by PointerInput.
struct FedFixture : UiFixture {
  Image& background = image("Button", canvas("Canvas").transform(), {0, 0, 200, 100});
  Button& button = background.object().add_component<Button>();
  UiInputDriver driver{engine};
  int clicks = 0;
  FedFixture() {
    button.on_click().add_listener([this] { ++clicks; });
    engine.step();
  }
};

TEST(UiInputFeed, ClicksComeFromTheInputLayerEvenInsideOneFrame) {
  FedFixture f;
  const Vector2 centre = UiInputDriver::centre_of(*rect_of(f.button.transform()));
  EXPECT_EQ(centre, Vector2(640, 360));
  f.driver.click(centre);
  EXPECT_EQ(f.clicks, 1);
  f.driver.tap(centre);  // press and release in one frame
  EXPECT_EQ(f.clicks, 2);
  EXPECT_TRUE(f.ui.is_pointer_over_ui(0));
  f.engine.step();  // no events: the pointer stays released, nothing repeats
  EXPECT_EQ(f.clicks, 2);
  // The button is 200 wide, so a point 300 right of its centre lies 200 past its edge: the release
  // neither clicks nor leaves the pointer over the UI.
  f.driver.drag(centre, centre + Vector2(300, 0));  // released elsewhere
  EXPECT_EQ(f.clicks, 2);
  EXPECT_FALSE(f.ui.is_pointer_over_ui(0));
}

TEST(UiInputFeed, TypedTextAndEditingKeysReachTheFocusedField) {
  FedFixture f;
  auto& field = f.background.object().add_component<InputField>();
  Text& shown = f.make("Text", &f.background.transform()).object().add_component<Text>();
  field.text_component = shown.ref_as<Text>();
  f.driver.click({640, 360});
  ASSERT_TRUE(field.is_focused());
  f.driver.type("abc");
  // Backspace cuts "abc" to "ab", the arrow puts the caret before "b", and "X" goes in there.
  // Return then ends the edit and drops the focus.
  f.driver.key(KeyCode::Backspace);
  f.driver.key(KeyCode::LeftArrow);
  f.driver.type("X");
  f.driver.key(KeyCode::Return);
  EXPECT_EQ(field.text(), "aXb");
  EXPECT_FALSE(field.is_focused());
}

}  // namespace
}  // namespace engine::ui
