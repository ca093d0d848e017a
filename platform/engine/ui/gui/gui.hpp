#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/resources/font_asset.hpp"
#include "engine/ui/gui/gui_call.hpp"
#include "engine/ui/gui/gui_context.hpp"
#include "engine/ui/gui/gui_draw_list.hpp"
#include "engine/ui/gui/gui_style.hpp"

namespace engine {
class ApplicationFacts;
}

namespace engine::ui::gui {

class GuiTextDrawer;

// The primary pointer as a frame saw it, in GUI pixels (origin top left):
// where it is now and the press and release edges (both may show in one
// frame).
struct GuiPointer {
  Vector2 position;
  bool down = false;
  bool held = false;
  bool up = false;
};

// The immediate-mode overlay of one engine, on its own Dear ImGui context:
// each frame is one transparent full-screen host window in which every call
// places an ImGui control at an explicit rect (GUI pixels, origin top left),
// answers from the frame's pointer and draws through the window's draw list.
// Controls are told apart by their call order within the frame. The overlay
// consumes no input. A press and release inside one frame reach the controls
// as a press in that frame and a release in the next.
class Gui {
 public:
  Gui(std::shared_ptr<FontAsset> regular, std::shared_ptr<FontAsset> bold, ApplicationFacts& facts);
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  // Starts a frame: the context becomes current until end_frame(), the
  // call record is cleared. The context is made on the first frame.
  void begin_frame(Vector2 screen_size, const GuiPointer& pointer);
  // Closes open scroll views, turns the frame's draw data into draw_list()
  // and restores the previous current context.
  void end_frame();
  // Forgets the last frame's calls and drawing (a frame nobody drew in).
  void clear();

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
    Rect view;       // the scroll view's rect in GUI pixels
    std::uint32_t id = 0;
  };

  void start_context_frame();
  void close_scroll_view();
  std::uint32_t next_id();
  Rect place(const Rect& rect) const;
  // ImGui's press behaviour on a placed rect: true on a click; `held` while
  // the press that started inside lasts.
  bool press(const Rect& placed, std::uint32_t id, bool& held, bool& hovered);
  void draw_box(const Rect& placed, const Color& color);
  void draw_text(const Rect& placed, std::string_view text, const GuiStyle& style, bool rich);
  void record(GuiCallKind kind, const Rect& rect, std::string_view text, float value, float result);

  std::shared_ptr<FontAsset> regular_font_;
  std::shared_ptr<FontAsset> bold_font_;
  ApplicationFacts* facts_;
  std::unique_ptr<GuiContext> context_;
  std::optional<CurrentGuiContext> current_;
  std::unique_ptr<GuiTextDrawer> text_;
  Vector2 screen_size_;
  Vector2 host_size_;  // the host window's size in the last ImGui frame
  std::vector<Scope> scopes_;
  std::vector<GuiCall> calls_;
  GuiDrawList draw_list_;
};

}  // namespace engine::ui::gui
