#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/ui/gui/gui_call.hpp"
#include "engine/ui/gui/gui_draw_list.hpp"
#include "engine/ui/gui/gui_style.hpp"

namespace engine {
class ApplicationFacts;
class FontLibrary;
}  // namespace engine

namespace engine::ui::gui {

// The primary pointer as a frame saw it, in GUI pixels (origin top left):
// where it is now, its movement this frame and the press and release edges
// (both may show in one frame).
struct GuiPointer {
  Vector2 position;
  Vector2 delta;
  bool down = false;
  bool held = false;
  bool up = false;
};

// The immediate-mode overlay of one frame: each call places a control at an
// explicit rect (GUI pixels, origin top left), answers from this frame's
// pointer and adds its drawing to the frame's draw list. Controls are told
// apart by their call order within the frame. The overlay consumes no input.
class Gui {
 public:
  Gui(FontLibrary& fonts, ApplicationFacts& facts) : fonts_(&fonts), facts_(&facts) {}

  // Clears the draw list and the call record.
  void begin_frame(Vector2 screen_size, const GuiPointer& pointer);

  // True when pressed inside and released inside (this frame's release).
  bool button(const Rect& rect, std::string_view text, const GuiStyle& style = {});
  // A button that flips `on`; returns the new value.
  bool toggle(const Rect& rect, bool on, std::string_view text, const GuiStyle& style = {});
  // Rich text with <b> and <color=name|#hex>.
  void label(const Rect& rect, std::string_view rich_text, const GuiStyle& style = GuiStyle::label());
  // A press or drag on the track sets the value linearly from the pointer's x.
  float horizontal_slider(const Rect& rect, float value, float min, float max);
  // Controls until end_scroll_view() are placed in `content` coordinates,
  // shifted by the scroll and clipped to `rect`. A vertical drag scrolls; the
  // result is clamped to 0..content size - view size.
  Vector2 begin_scroll_view(const Rect& rect, Vector2 scroll, const Rect& content);
  void end_scroll_view();

  Vector2 screen_size() const { return screen_size_; }
  std::string clipboard() const;
  void set_clipboard(const std::string& text);

  std::span<const GuiCall> calls() const { return calls_; }
  const GuiDrawList& draw_list() const { return draw_list_; }

 private:
  struct Scope {
    Vector2 offset;  // content to GUI pixels
    std::optional<Rect> clip;  // screen pixels
  };

  int next_id() { return ++last_id_; }
  Rect to_screen(const Rect& gui_rect) const;
  // The pointer is over the rect (GUI pixels) and inside the current clip.
  bool over(const Rect& screen_rect) const;
  void draw_box(const Rect& screen_rect, const Color& color);
  void draw_text(const Rect& screen_rect, std::string_view text, const GuiStyle& style, bool rich);
  void record(GuiCallKind kind, const Rect& rect, std::string_view text, float value, float result);

  FontLibrary* fonts_;
  ApplicationFacts* facts_;
  Vector2 screen_size_;
  GuiPointer pointer_;
  int last_id_ = 0;
  int active_id_ = 0;  // the control holding the pointer since its press
  std::vector<Scope> scopes_;
  std::vector<GuiCall> calls_;
  GuiDrawList draw_list_;
};

}  // namespace engine::ui::gui
