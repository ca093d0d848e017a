/*
 * Exercises text entry by writing characters and editing keys straight into the UI system's input
 * and stepping a frame. A click must focus the field first; the tests then check the stored string
 * and what the linked text component shows.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

struct FieldFixture : UiFixture {
  Image& background = image("Field", canvas("Canvas").transform(), {0, 0, 300, 60});
  InputField& field = background.object().add_component<InputField>();
  Text& shown = make("Text", &background.transform()).object().add_component<Text>();
  FieldFixture() {
    field.text_component = shown.ref_as<Text>();
    engine.step();
  }
  // Text and keys share one frame, and the text is applied before the keys: "ё" sent with Enter is
  // inserted first and committed after.
  void type(std::string text, std::vector<UiKey> keys = {}) {
    ui.input().text = std::move(text);
    ui.input().keys = std::move(keys);
    engine.step();
  }
};

TEST(InputField, PinTakesDigitsAndShowsStars) {
  FieldFixture f;
  f.field.content_type = ContentType::Pin;
  f.field.character_validation = CharacterValidation::Integer;
  f.click({640, 360});
  ASSERT_TRUE(f.field.is_focused());
  f.type("8a3x52");
  EXPECT_EQ(f.field.text(), "8352");
  f.engine.step();
  EXPECT_EQ(f.shown.text(), "****");
}

TEST(InputField, Utf8EditingAndEndEdit) {
  FieldFixture f;
  std::vector<std::string> ends;
  f.field.on_end_edit().add_listener([&](std::string text) { ends.push_back(std::move(text)); });
  f.click({640, 360});
  f.type("Привет");
  // Drops "т", then moves the caret one whole character to before "е", although each Cyrillic
  // letter takes two bytes in UTF-8.
  f.type("", {UiKey::Backspace, UiKey::Left});
  f.type("ё", {UiKey::Enter});
  EXPECT_EQ(f.field.text(), "Привёе");
  EXPECT_FALSE(f.field.is_focused());
  EXPECT_EQ(ends, std::vector<std::string>{"Привёе"});
  f.field.set_text("by code");
  f.engine.step();
  EXPECT_EQ(f.shown.text(), "by code");
}

}  // namespace
}  // namespace engine::ui
