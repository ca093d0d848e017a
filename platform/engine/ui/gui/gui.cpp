#include "engine/ui/gui/gui.hpp"

#include <algorithm>

#include "engine/app/application_facts.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/ui_text_layout.hpp"

namespace engine::ui::gui {

namespace {

const Color kPressedBox{0.15f, 0.15f, 0.15f, 0.9f};
const Color kOnBox{0.2f, 0.55f, 0.25f, 0.9f};
const Color kTrack{0.1f, 0.1f, 0.1f, 0.8f};
const Color kThumb{0.85f, 0.85f, 0.85f, 1.0f};

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const Vector2 min = Vector2::max(a->min(), b.min());
  return Rect::from_min_max(min, Vector2::max(min, Vector2::min(a->max(), b.max())));
}

}  // namespace

void Gui::begin_frame(Vector2 screen_size, const GuiPointer& pointer) {
  screen_size_ = screen_size;
  pointer_ = pointer;
  if (!pointer.held && !pointer.down && !pointer.up) active_id_ = 0;
  last_id_ = 0;
  scopes_.assign(1, {});
  calls_.clear();
  draw_list_.clear();
}

Rect Gui::to_screen(const Rect& gui_rect) const {
  const Vector2 at = gui_rect.min() + scopes_.back().offset;
  return {at.x, screen_size_.y - at.y - gui_rect.height, gui_rect.width, gui_rect.height};
}

bool Gui::over(const Rect& screen_rect) const {
  const Vector2 point{pointer_.position.x, screen_size_.y - pointer_.position.y};
  const std::optional<Rect>& clip = scopes_.back().clip;
  return screen_rect.contains(point) && (!clip || clip->contains(point));
}

void Gui::draw_box(const Rect& screen_rect, const Color& color) {
  draw_list_.add_rect(screen_rect, color, scopes_.back().clip);
}

void Gui::draw_text(const Rect& screen_rect, std::string_view text, const GuiStyle& style, bool rich) {
  const std::optional<Rect>& clip = scopes_.back().clip;
  if (text.empty() || (clip && !clip->overlaps(screen_rect))) return;
  UiTextSettings settings;
  settings.font_size = style.font_size;
  settings.alignment = style.alignment;
  settings.rich_text = rich;
  settings.wrap = style.word_wrap;
  settings.truncate = false;
  const UiTextLayout layout = layout_ui_text(*fonts_, text, settings, screen_rect);
  for (const PlacedGlyph& glyph : layout.layout.glyphs) {
    draw_list_.add_quad(glyph.texture, Rect::from_min_max(glyph.min, glyph.max),
                        Rect::from_min_max(glyph.uv_min, glyph.uv_max), glyph.color.value_or(style.text_color), clip);
  }
}

void Gui::record(GuiCallKind kind, const Rect& rect, std::string_view text, float value, float result) {
  calls_.push_back({kind, rect, std::string(text), value, result});
}

bool Gui::button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  const int id = next_id();
  const Rect screen = to_screen(rect);
  const bool inside = over(screen);
  if (pointer_.down && inside) active_id_ = id;
  const bool pressed = active_id_ == id && (pointer_.held || pointer_.up);
  const bool clicked = pointer_.up && active_id_ == id && inside;
  if (!style.borderless) draw_box(screen, pressed && inside ? kPressedBox : style.box_color);
  draw_text(screen, text, style, false);
  record(GuiCallKind::Button, rect, text, 0.0f, clicked ? 1.0f : 0.0f);
  return clicked;
}

bool Gui::toggle(const Rect& rect, bool on, std::string_view text, const GuiStyle& style) {
  GuiStyle look = style;
  if (on) look.box_color = kOnBox;
  const bool result = button(rect, text, look) ? !on : on;
  calls_.back().kind = GuiCallKind::Toggle;
  calls_.back().value = on ? 1.0f : 0.0f;
  calls_.back().result = result ? 1.0f : 0.0f;
  return result;
}

void Gui::label(const Rect& rect, std::string_view rich_text, const GuiStyle& style) {
  const Rect screen = to_screen(rect);
  if (!style.borderless) draw_box(screen, style.box_color);
  draw_text(screen, rich_text, style, true);
  record(GuiCallKind::Label, rect, rich_text, 0.0f, 0.0f);
}

float Gui::horizontal_slider(const Rect& rect, float value, float min, float max) {
  const int id = next_id();
  const Rect screen = to_screen(rect);
  if (pointer_.down && over(screen)) active_id_ = id;
  float result = value;
  if (active_id_ == id && (pointer_.held || pointer_.up) && rect.width > 0.0f) {
    const float x = pointer_.position.x - scopes_.back().offset.x;
    result = mathf::lerp(min, max, (x - rect.x) / rect.width);
  }
  const float t = max != min ? mathf::clamp01((result - min) / (max - min)) : 0.0f;
  const float thumb = std::min(screen.height, screen.width) * 0.5f;
  draw_box({screen.x, screen.center().y - screen.height * 0.125f, screen.width, screen.height * 0.25f}, kTrack);
  draw_box({screen.x + (screen.width - thumb) * t, screen.y, thumb, screen.height}, kThumb);
  record(GuiCallKind::HorizontalSlider, rect, {}, value, result);
  return result;
}

Vector2 Gui::begin_scroll_view(const Rect& rect, Vector2 scroll, const Rect& content) {
  const int id = next_id();
  const Rect screen = to_screen(rect);
  if (pointer_.down && over(screen)) active_id_ = id;
  if (active_id_ == id && pointer_.held) scroll.y -= pointer_.delta.y;
  scroll.x = mathf::clamp(scroll.x, 0.0f, std::max(0.0f, content.width - rect.width));
  scroll.y = mathf::clamp(scroll.y, 0.0f, std::max(0.0f, content.height - rect.height));
  record(GuiCallKind::BeginScrollView, rect, {}, 0.0f, scroll.y);
  const Vector2 origin = rect.min() + scopes_.back().offset;
  scopes_.push_back({origin - scroll - content.min(), intersect(scopes_.back().clip, screen)});
  return scroll;
}

void Gui::end_scroll_view() {
  if (scopes_.size() > 1) scopes_.pop_back();
  record(GuiCallKind::EndScrollView, {}, {}, 0.0f, 0.0f);
}

std::string Gui::clipboard() const { return facts_->clipboard_text(); }

void Gui::set_clipboard(const std::string& text) { facts_->set_clipboard_text(text); }

}  // namespace engine::ui::gui
