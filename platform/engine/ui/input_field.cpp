/*
 * Keeps a line of editable text as code points, with a UTF-8 copy for callers and events. Edits go
 * to the code points and the caret, and changed() then refreshes the copy, the shown text and the
 * listeners in that order. A click starts editing, which is the condition for process_input to do
 * anything, and end_edit closes it.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/engine.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

namespace {

std::u32string decode(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto decoded = text::decode_code_point(text, pos);
    out.push_back(decoded.code_point);
    pos += decoded.length;
  }
  return out;
}

std::string encode(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) text::append_code_point(out, c);
  return out;
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

// Takes the text without the accepts() filter or the character limit, which apply to typed
// characters. The caret is pulled back if the new text is shorter.
void InputField::set_text(std::string text) {
  if (text == text_) return;
  chars_ = decode(text);
  caret_ = std::min(caret_, chars_.size());
  changed();
}

std::string InputField::display_text() const {
  if (content_type == ContentType::Pin || content_type == ContentType::Password) {
    // Counts code points, so a character of several bytes still shows one star.
    return std::string(chars_.size(), '*');
  }
  return text_;
}

bool InputField::accepts(char32_t c, std::size_t at) const {
  if (character_limit > 0 && chars_.size() >= static_cast<std::size_t>(character_limit)) return false;
  const bool integer = character_validation == CharacterValidation::Integer ||
                       content_type == ContentType::IntegerNumber || content_type == ContentType::Pin;
  // Must come before the integer case, which also covers pins and would let a minus through.
  if (content_type == ContentType::Pin) return is_digit(c);
  if (integer) return is_digit(c) || (c == U'-' && at == 0 && chars_.find(U'-') == std::u32string::npos);
  if (character_validation == CharacterValidation::Decimal) {
    if (c == U'.') return chars_.find(U'.') == std::u32string::npos;
    return is_digit(c) || (c == U'-' && at == 0 && chars_.find(U'-') == std::u32string::npos);
  }
  // Refuses control characters below U+0020, such as tab and newline.
  return c >= U' ';
}

void InputField::insert(char32_t c) {
  if (!accepts(c, caret_)) return;
  chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(caret_), c);
  ++caret_;
}

void InputField::process_input(std::string_view typed, std::span<const UiKey> keys) {
  if (!focused_) return;
  // Listeners hear of the net change once per call; typing a character and erasing it in the same
  // call reports nothing.
  const std::u32string before = chars_;
  if (!read_only) {
    for (char32_t c : decode(typed)) insert(c);
  }
  for (UiKey key : keys) {
    switch (key) {
      case UiKey::Backspace:
        if (!read_only && caret_ > 0) chars_.erase(--caret_, 1);
        break;
      case UiKey::Left:
        if (caret_ > 0) --caret_;
        break;
      case UiKey::Right:
        caret_ = std::min(caret_ + 1, chars_.size());
        break;
      case UiKey::Enter:
      case UiKey::Escape:
        // Reports the change before editing ends, so the end-edit listeners get the new text. The
        // remaining keys are dropped.
        if (chars_ != before) changed();
        object().engine().module_state<UiSystem>().set_selected(nullptr);
        // Does nothing if deselecting has already run on_deselect, so the end-edit event fires
        // once per edit.
        end_edit();
        return;
    }
  }
  if (chars_ != before) changed();
}

void InputField::changed() {
  text_ = encode(chars_);
  if (Text* shown = text_component.get()) shown->set_text(display_text());
  on_value_changed_.invoke(text_);
}

void InputField::on_pointer_click(PointerEventData& /*data*/) {
  if (!is_interactable()) return;
  focused_ = true;
  caret_ = chars_.size();
  object().engine().module_state<UiSystem>().set_selected(&object());
}

void InputField::end_edit() {
  if (!focused_) return;
  focused_ = false;
  on_end_edit_.invoke(text_);
}

void InputField::after_layout() {
  Selectable::after_layout();
  if (Text* shown = text_component.get()) {
    // Turns markup off so that tags typed by the user show as plain characters.
    if (shown->settings().rich_text) shown->edit([](UiTextSettings& s) { s.rich_text = false; });
    shown->set_text(display_text());
  }
  // The hint shows only while the field is both empty and unfocused.
  if (Graphic* hint = placeholder.get()) hint->set_hidden(!chars_.empty() || focused_);
}

}  // namespace engine::ui
