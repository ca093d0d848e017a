/*
 * Draws a button and a label through the immediate-mode GUI. Each on_gui call works out both rects
 * and their font sizes from the current screen size, and adds to the click count when the button
 * reports a click.
 */
#include "engine/sandbox/overlay_probe.hpp"

#include "engine/ui/gui/gui.hpp"

namespace engine::sandbox {

namespace {

// On a 1000 by 800 screen the default button rect becomes x 100, y 80, width 100, height 40, which
// gives a font size of 20.
Rect on_screen(const Rect& fraction, Vector2 screen) {
  return {fraction.x * screen.x, fraction.y * screen.y, fraction.width * screen.x, fraction.height * screen.y};
}

}  // namespace

void OverlayProbe::on_gui(ui::gui::Gui& gui) {
  const Rect button = on_screen(button_rect, gui.screen_size());
  const ui::gui::GuiStyle style{.font_size = static_cast<int>(button.height / 2),
                                .text_color = Color::black(),
                                .box_color = {0.9f, 0.9f, 0.9f, 1.0f}};
  if (gui.button(button, button_text, style)) ++clicks_;
  const Rect label = on_screen(label_rect, gui.screen_size());
  ui::gui::GuiStyle label_style = ui::gui::GuiStyle::label();
  label_style.font_size = static_cast<int>(label.height / 2);
  gui.label(label, label_text, label_style);
}

}  // namespace engine::sandbox
