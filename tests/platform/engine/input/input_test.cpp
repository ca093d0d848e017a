/*
 * Checks input from both ends. The fixture tests feed events through the injector, step the engine
 * and read what the game sees: edges, held state, pointer, keys and text. Injected events show up
 * in the state after the next frame, and edges, events and typed text last for that frame alone.
 * The translation tests need no engine: they build SDL events by hand and check the engine event
 * each one becomes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/input/sdl_input.hpp"

namespace engine {
namespace {

struct InputFixture : ::testing::Test {
  Engine engine;
  InputInjector inject{engine};
  // A reference to the engine's own state, not a snapshot, so it shows new values after every
  // step. It relies on `engine` being declared first.
  const InputState& state = input_system(engine).state();

  void frame() { engine.step(0.02); }
};

TEST_F(InputFixture, PressAndReleaseInOneFrameShowBothEdgesThenClear) {
  frame();
  inject.tap({10, 20});
  frame();
  EXPECT_TRUE(state.button_down(PointerButton::Primary));
  EXPECT_TRUE(state.button_up(PointerButton::Primary));
  EXPECT_FALSE(state.button_held(PointerButton::Primary));
  // A tap is four events: move, down, move, up. The presses are therefore at index 1 and 3.
  ASSERT_EQ(state.events().size(), 4u);
  EXPECT_EQ(state.events()[1].kind, InputEvent::Kind::ButtonDown);
  EXPECT_EQ(state.events()[3].kind, InputEvent::Kind::ButtonUp);
  frame();
  EXPECT_FALSE(state.button_down(PointerButton::Primary));
  EXPECT_FALSE(state.button_up(PointerButton::Primary));
}

TEST_F(InputFixture, HeldMotionlessPointerHasExactlyZeroDelta) {
  frame();
  inject.press({100.25f, 50});
  frame();
  EXPECT_EQ(state.touch_count(), 1);
  // A move to the same spot must not leave a rounding residue, so the comparison is exact, and so
  // is the one for the frame without any event.
  inject.move({100.25f, 50});
  frame();
  EXPECT_EQ(state.horizontal_axis(), 0.0f);
  EXPECT_TRUE(state.button_held(PointerButton::Primary));
  EXPECT_FALSE(state.button_down(PointerButton::Primary));
  frame();
  EXPECT_EQ(state.horizontal_axis(), 0.0f);
  inject.move({101.25f, 50});
  frame();
  // 101.25 - 100.25 is exactly 1 in float, so the axis reports the plain difference in pixels,
  // with no scaling or smoothing.
  EXPECT_EQ(state.horizontal_axis(), 1.0f);
}

TEST_F(InputFixture, KeyRepeatGivesNoSecondPress) {
  frame();
  inject.key_down(KeyCode::Escape);
  frame();
  EXPECT_TRUE(state.key_down(KeyCode::Escape));
  // A second down with no up in between: the key stays held, but the one-frame edge must not come
  // back.
  inject.key_down(KeyCode::Escape);  // repeat
  frame();
  EXPECT_FALSE(state.key_down(KeyCode::Escape));
  EXPECT_TRUE(state.key_held(KeyCode::Escape));
  inject.key_up(KeyCode::Escape);
  frame();
  EXPECT_TRUE(state.key_up(KeyCode::Escape));
  EXPECT_FALSE(state.key_held(KeyCode::Escape));
}

TEST_F(InputFixture, InputFlowsAtTimeScaleZero) {
  // A paused game still has to receive input, so the sampling may not depend on scaled time.
  engine.time().set_time_scale(0);
  frame();
  inject.press({5, 5});
  frame();
  EXPECT_TRUE(state.button_down(PointerButton::Primary));
}

TEST_F(InputFixture, ScriptTapUsesScreenFractionsFromTheBottomLeft) {
  frame();
  inject.play(ScriptedInput{0.0, ScriptedInputKind::Tap, 0.5f, 0.25f, {}});
  inject.play(ScriptedInput{0.0, ScriptedInputKind::Key, 0, 0, "escape"});
  frame();
  // On the default 1920x1080 screen: 0.5 * 1920 = 960 and 0.25 * 1080 = 270, with y counted up
  // from the bottom.
  EXPECT_EQ(state.pointer_position(), Vector2(960, 270));
  EXPECT_TRUE(state.button_down(PointerButton::Primary));
  EXPECT_TRUE(state.key_down(KeyCode::Escape));
}

// Builds a keyboard event with the remaining fields zero. SDL_Event is a union whose members all
// begin with the type, so both assignments write the same value. A nonzero repeat marks a down
// generated by holding the key.
SDL_Event key_event(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

TEST_F(InputFixture, ACaptureTakesPointerEventsAndLetsKeysThrough) {
  std::vector<InputEvent::Kind> captured;
  auto capture = std::make_shared<const InputSystem::PointerCapture>(
      [&](const InputEvent& event) { captured.push_back(event.kind); });
  // The system does not keep the capture alive: it lasts as long as the shared pointer held here,
  // which is what the reset further down relies on.
  input_system(engine).set_pointer_capture(capture);
  frame();
  inject.tap({10, 20});
  inject.key_down(KeyCode::Escape);
  frame();
  EXPECT_EQ(captured, (std::vector{InputEvent::Kind::PointerMove, InputEvent::Kind::ButtonDown,
                                   InputEvent::Kind::PointerMove, InputEvent::Kind::ButtonUp}));
  EXPECT_FALSE(state.button_down(PointerButton::Primary));
  EXPECT_EQ(state.pointer_position().x, 0.0f) << "the pointer did not move for the game";
  EXPECT_TRUE(state.key_down(KeyCode::Escape));
  // The four pointer events went to the capture alone, so the key is the one event left for the
  // game.
  ASSERT_EQ(state.events().size(), 1u);

  capture.reset();  // the owner drops it
  EXPECT_FALSE(input_system(engine).pointer_captured());
  inject.tap({10, 20});
  frame();
  EXPECT_TRUE(state.button_down(PointerButton::Primary));
  // Still the four from the first tap: the second went to the game.
  EXPECT_EQ(captured.size(), 4u);
}

TEST(SdlTranslation, KeyTable) {
  struct Case {
    SDL_Event event;
    std::optional<InputEvent::Kind> kind;
    KeyCode key;
  };
  // An empty kind means that the event must be dropped, as for the repeated Escape; the key column
  // is then not looked at. The Back key shares Escape's code, so game code handles both as one.
  const Case cases[] = {
      {key_event(SDL_KEYDOWN, SDLK_ESCAPE), InputEvent::Kind::KeyDown, KeyCode::Escape},
      {key_event(SDL_KEYDOWN, SDLK_ESCAPE, 1), std::nullopt, KeyCode::None},
      {key_event(SDL_KEYUP, SDLK_ESCAPE), InputEvent::Kind::KeyUp, KeyCode::Escape},
      {key_event(SDL_KEYDOWN, SDLK_AC_BACK), InputEvent::Kind::KeyDown, KeyCode::Escape},
      {key_event(SDL_KEYDOWN, SDLK_F12), InputEvent::Kind::KeyDown, KeyCode::F12},
      {key_event(SDL_KEYDOWN, SDLK_a), InputEvent::Kind::KeyDown, KeyCode::A},
      {key_event(SDL_KEYDOWN, SDLK_LEFT), InputEvent::Kind::KeyDown, KeyCode::LeftArrow},
  };
  for (const Case& c : cases) {
    // Key events need no window size, so an empty one is passed.
    const auto translated = translate_sdl_event(c.event, {});
    ASSERT_EQ(translated.has_value(), c.kind.has_value()) << c.event.key.keysym.sym;
    if (!translated) continue;
    EXPECT_EQ(translated->kind, *c.kind);
    EXPECT_EQ(translated->key, c.key);
  }
  // Pins the numeric values, so that renumbering the enumeration fails here.
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
  EXPECT_EQ(static_cast<int>(KeyCode::F12), 293);
}

TEST_F(InputFixture, TypedTextKeepsItsOrderAmongTheKeysForOneFrame) {
  frame();
  inject.type("Пр");
  inject.key_down(KeyCode::Backspace);
  inject.type("i");
  frame();
  // The text is joined as typed and Backspace is not applied to it. A text field has to walk
  // events() in order instead: "Пр", Backspace, "i" would leave "Пi".
  EXPECT_EQ(state.typed_text(), "Пр" "i");
  ASSERT_EQ(state.events().size(), 3u);
  EXPECT_EQ(state.events()[0].kind, InputEvent::Kind::Text);
  EXPECT_EQ(state.events()[1].key, KeyCode::Backspace);
  EXPECT_EQ(state.events()[2].text, "i");
  frame();
  EXPECT_EQ(state.typed_text(), "");
}

TEST(SdlTranslation, TextInputBecomesATextEvent) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.type = SDL_TEXTINPUT;
  // SDL carries the text inside the event in a fixed-size array, so the copy is bounded by its
  // size.
  SDL_strlcpy(event.text.text, "ё", sizeof(event.text.text));
  const auto translated = translate_sdl_event(event, {});
  ASSERT_TRUE(translated);
  EXPECT_EQ(translated->kind, InputEvent::Kind::Text);
  EXPECT_EQ(translated->text, "ё");
}

TEST(SdlTranslation, MouseMapsWindowPointsToDrawablePixelsFromTheBottom) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 0;
  event.button.y = 0;
  const auto top_left = translate_sdl_event(event, {640, 360, 640, 360});
  ASSERT_TRUE(top_left);
  EXPECT_EQ(top_left->kind, InputEvent::Kind::ButtonDown);
  // Rows count from 0 at the bottom, so the top one of 360 is 360 - 1 - 0 = 359.
  EXPECT_EQ(top_left->position, Vector2(0, 359));

  event.button.x = 100;
  event.button.y = 10;
  event.button.button = SDL_BUTTON_RIGHT;
  // The drawable is twice the window's size: x is 100 * 2 = 200, and y is 720 - 1 - 10 * 2 = 699.
  // The flip is done in drawable pixels, after scaling.
  const auto hidpi = translate_sdl_event(event, {640, 360, 1280, 720});
  ASSERT_TRUE(hidpi);
  EXPECT_EQ(hidpi->button, PointerButton::Secondary);
  EXPECT_EQ(hidpi->position, Vector2(200, 699));
}

}  // namespace
}  // namespace engine
