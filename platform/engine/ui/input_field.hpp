#pragma once

#include <span>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/ui/pointer_input.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class Text;
class Graphic;

enum class ContentType { Standard, IntegerNumber, Pin, Password };
enum class CharacterValidation { None, Integer, Decimal };

// A one-line text entry. A click focuses it; typed text comes from the UI
// input's text events, filtered by the validation (pin and integer content
// take digits only); backspace and left/right edit at the caret; enter,
// escape or a press elsewhere end editing.
class InputField : public Selectable, public PointerClickHandler, public DeselectHandler {
 public:
  Ref<Text> text_component;
  Ref<Graphic> placeholder;
  ContentType content_type = ContentType::Standard;
  CharacterValidation character_validation = CharacterValidation::None;
  int character_limit = 0;  // 0: none
  bool read_only = false;
  std::string navigation;  // stored only

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  bool is_focused() const { return focused_; }
  std::size_t caret() const { return caret_; }  // in code points
  // What the text component shows ("*" per character for pins and passwords).
  std::string display_text() const;

  EventBinding<std::string>& on_value_changed() { return on_value_changed_; }
  EventBinding<std::string>& on_end_edit() { return on_end_edit_; }

  void process_input(std::string_view typed, std::span<const UiKey> keys);
  void on_pointer_click(PointerEventData& data) override;
  void on_deselect() override { end_edit(); }
  void after_layout() override;

 private:
  friend void register_ui_types();
  bool accepts(char32_t code_point, std::size_t at) const;
  void insert(char32_t code_point);
  void end_edit();
  void changed();

  std::u32string chars_;
  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  EventBinding<std::string> on_value_changed_;
  EventBinding<std::string> on_end_edit_;
};

}  // namespace engine::ui
