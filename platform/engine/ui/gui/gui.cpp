/*
 * Runs the overlay's controls on a private ImGui context. begin_frame() makes that context
 * current, feeds it the pointer and opens the host window; end_frame() closes the window, copies
 * the geometry into draw_list_ and restores the previous context. In between, a control shifts its
 * rect by the innermost scope's offset, draws, and appends one entry to calls_. The length of
 * calls_ is also the source of ids, so controls work only between those two calls.
 */
#include "engine/ui/gui/gui.hpp"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/app/application_facts.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/gui/gui_text.hpp"

namespace engine::ui::gui {

namespace {

const Color kPressedBox{0.15f, 0.15f, 0.15f, 0.9f};
const Color kOnBox{0.2f, 0.55f, 0.25f, 0.9f};
const Color kTrack{0.1f, 0.1f, 0.1f, 0.8f};
const Color kThumb{0.85f, 0.85f, 0.85f, 1.0f};

// ImGui's timers are not used; a steady step keeps both modes alike.
constexpr float kFrameTime = 1.0f / 60.0f;
// ImGui's slider keeps this much of the track free at each end.
constexpr float kSliderGrabPadding = 2.0f;

// Transparent, undecorated and fixed; it takes no focus, keyboard or wheel,
// and the engine never asks ImGui whether it wants the pointer.
constexpr ImGuiWindowFlags kHostWindowFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;

ImRect to_imgui(const Rect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

// A null font gives an empty span, for which GuiContext uses ImGui's default font.
std::span<const std::uint8_t> bytes_of(const std::shared_ptr<FontAsset>& font) {
  return font ? std::span<const std::uint8_t>(font->bytes()) : std::span<const std::uint8_t>();
}

}  // namespace

Gui::Gui(std::shared_ptr<FontAsset> regular, std::shared_ptr<FontAsset> bold, ApplicationFacts& facts)
    : regular_font_(std::move(regular)), bold_font_(std::move(bold)), facts_(&facts) {}

// Defined here because the header only declares GuiTextDrawer, and unique_ptr needs the full type
// to delete it. Members go in reverse order, so current_ restores the previous context before
// context_ is destroyed.
Gui::~Gui() = default;

void Gui::clear() {
  calls_.clear();
  draw_list_.clear();
}

void Gui::start_context_frame() {
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen_size_.x, screen_size_.y});
  ImGui::Begin("##overlay", nullptr, kHostWindowFlags);
}

void Gui::begin_frame(Vector2 screen_size, const GuiPointer& pointer) {
  if (!context_) {
    context_ = std::make_unique<GuiContext>(bytes_of(regular_font_), bytes_of(bold_font_));
    text_ = std::make_unique<GuiTextDrawer>();
  }
  clear();
  screen_size_ = screen_size;
  // The ImGui calls below act on the current context, so this must come before GetIO().
  current_.emplace(*context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {screen_size.x, screen_size.y};
  io.DeltaTime = kFrameTime;
  if (host_size_.x != screen_size.x || host_size_.y != screen_size.y) {
    // ImGui hovers the windows of its previous frame: the host window first
    // takes this size in a frame that sees no new input.
    start_context_frame();
    ImGui::End();
    ImGui::EndFrame();
    host_size_ = screen_size;
  }
  io.MousePos = {pointer.position.x, pointer.position.y};
  io.MouseDown[0] = pointer.down || pointer.held;
  start_context_frame();
  // The root scope stays at the bottom of the stack for the whole frame, so place() can read
  // back() without a check.
  scopes_.assign(1, {});
}

// Views left open are closed while the host window is still current, since closing one pops a clip
// rect and submits an item. The draw data belongs to the context, so it is copied before current_
// is reset.
void Gui::end_frame() {
  while (scopes_.size() > 1) close_scroll_view();
  ImGui::End();
  ImGui::Render();
  draw_list_.assign(*ImGui::GetDrawData(), screen_size_.y);
  current_.reset();
}

// Take the id before record(), which changes the count. Because each control records exactly one
// entry, no two in a frame hash the same number.
std::uint32_t Gui::next_id() { return ImGui::GetCurrentWindow()->GetID(static_cast<int>(calls_.size())); }

Rect Gui::place(const Rect& rect) const {
  const Vector2 offset = scopes_.back().offset;
  return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

// ItemAdd() returns false for a clipped item and ButtonBehavior() is then skipped, leaving `held`
// and `hovered` untouched. Callers must therefore set both to false first.
bool Gui::press(const Rect& placed, std::uint32_t id, bool& held, bool& hovered) {
  const ImRect box = to_imgui(placed);
  return ImGui::ItemAdd(box, id) && ImGui::ButtonBehavior(box, id, &hovered, &held);
}

void Gui::draw_box(const Rect& placed, const Color& color) {
  ImGui::GetWindowDrawList()->AddRectFilled({placed.x, placed.y}, {placed.max().x, placed.max().y},
                                            to_imgui_color(color));
}

void Gui::draw_text(const Rect& placed, std::string_view text, const GuiStyle& style, bool rich) {
  const ImRect box = to_imgui(placed);
  if (text.empty() || !ImGui::IsRectVisible(box.Min, box.Max)) return;
  // Plain text becomes a single run, so any tags in it are shown literally.
  const std::vector<text::RichTextRun> runs =
      rich ? text::parse_rich_text(text) : std::vector{text::RichTextRun{.text = std::string(text), .bold = false, .color = {}}};
  text_->draw(*ImGui::GetWindowDrawList(), {context_->font(false), context_->font(true)}, box, runs, style);
}

void Gui::record(GuiCallKind kind, const Rect& rect, std::string_view text, float value, float result) {
  calls_.push_back({kind, rect, std::string(text), value, result});
}

bool Gui::button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  const Rect placed = place(rect);
  bool held = false;
  bool hovered = false;
  const bool clicked = press(placed, next_id(), held, hovered);
  // The pressed look needs both flags: dragging off the button while holding shows the normal box
  // again, as a release there does not click.
  if (!style.borderless) draw_box(placed, held && hovered ? kPressedBox : style.box_color);
  draw_text(placed, text, style, false);
  record(GuiCallKind::Button, rect, text, 0.0f, clicked ? 1.0f : 0.0f);
  return clicked;
}

// Built on button(), whose single record is rewritten below so the control still takes one id. The
// box shows the state passed in, so a click changes the colour once the caller passes the new
// value. Clicking with `on` true records value 1 and result 0.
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
  const Rect placed = place(rect);
  if (!style.borderless) draw_box(placed, style.box_color);
  draw_text(placed, rich_text, style, true);
  record(GuiCallKind::Label, rect, rich_text, 0.0f, 0.0f);
}

float Gui::horizontal_slider(const Rect& rect, float value, float min, float max) {
  const Rect placed = place(rect);
  const ImRect box = to_imgui(placed);
  const ImGuiID id = next_id();
  float result = value;
  if (ImGui::ItemAdd(box, id)) {
    // SliderBehavior() moves only the item that is already active, so the press has to activate it
    // here. It then follows the pointer, even outside the rect, until the button is released.
    if (ImGui::ItemHoverable(box, id) && ImGui::GetIO().MouseClicked[0]) {
      ImGui::SetActiveID(id, ImGui::GetCurrentWindow());
    }
    // Widened by ImGui's padding, the rect's own edges are the range's ends.
    const ImRect track(box.Min.x - kSliderGrabPadding, box.Min.y, box.Max.x + kSliderGrabPadding, box.Max.y);
    ImRect grab;
    ImGui::SliderBehavior(track, id, ImGuiDataType_Float, &result, &min, &max, "%g",
                          ImGuiSliderFlags_NoRoundToFormat, &grab);
  }
  // Equal ends would divide by zero, so the thumb then rests at the left. For a rect at x 100, 200
  // wide and 20 high, with range 0 to 10 and result 2.5, t is 0.25, the thumb is 10 wide and its
  // left edge lies at 100 + 190 * 0.25 = 147.5.
  const float t = max != min ? mathf::clamp01((result - min) / (max - min)) : 0.0f;
  const float thumb = std::min(placed.height, placed.width) * 0.5f;
  draw_box({placed.x, placed.center().y - placed.height * 0.125f, placed.width, placed.height * 0.25f}, kTrack);
  draw_box({placed.x + (placed.width - thumb) * t, placed.y, thumb, placed.height}, kThumb);
  record(GuiCallKind::HorizontalSlider, rect, {}, value, result);
  return result;
}

// The caller keeps the scroll position and passes the returned one back next frame. A drag starts
// only after close_scroll_view() has made this id active in an earlier frame; moving the pointer
// up then raises scroll.y.
Vector2 Gui::begin_scroll_view(const Rect& rect, Vector2 scroll, const Rect& content) {
  const Rect placed = place(rect);
  const ImGuiID id = next_id();
  const ImGuiIO& io = ImGui::GetIO();
  // The view holds the pointer after a press no control inside it took.
  if (ImGui::GetActiveID() == id && io.MouseDown[0]) scroll.y -= io.MouseDelta.y;
  // The inner max keeps the upper bound at 0 when the content is smaller than the view.
  scroll.x = mathf::clamp(scroll.x, 0.0f, std::max(0.0f, content.width - rect.width));
  scroll.y = mathf::clamp(scroll.y, 0.0f, std::max(0.0f, content.height - rect.height));
  record(GuiCallKind::BeginScrollView, rect, {}, 0.0f, scroll.y);
  const ImRect box = to_imgui(placed);
  // Passing true intersects with the current clip rect, so a nested view cannot draw outside its
  // parent.
  ImGui::PushClipRect(box.Min, box.Max, true);
  // With a view at (10, 20), scroll (0, 30) and content starting at (0, 0), the offset is (10,
  // -10), so content y 30 lands on the view's top edge at 20. `placed` already holds the outer
  // offset, which makes nesting work.
  scopes_.push_back({placed.min() - scroll - content.min(), placed, id});
  return scroll;
}

// The view's own press area comes after its content, so ImGui lets the
// controls inside take a press first.
void Gui::close_scroll_view() {
  // Uses the id saved at the start, because calls_ has grown since and next_id() would give
  // another one. The clip rect is popped first, so the press area is tested against the
  // surrounding clip.
  const Scope scope = scopes_.back();
  scopes_.pop_back();
  ImGui::PopClipRect();
  bool held = false;
  bool hovered = false;
  press(scope.view, scope.id, held, hovered);
}

// An end without an open view is only recorded, which keeps the root scope in place.
void Gui::end_scroll_view() {
  if (scopes_.size() > 1) close_scroll_view();
  record(GuiCallKind::EndScrollView, {}, {}, 0.0f, 0.0f);
}

std::string Gui::clipboard() const { return facts_->clipboard_text(); }

void Gui::set_clipboard(const std::string& text) { facts_->set_clipboard_text(text); }

}  // namespace engine::ui::gui
