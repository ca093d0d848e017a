#include "engine/ui/ui_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/describe.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_mask.hpp"

namespace engine::ui {

namespace {

TypeDescription named(const char* name, const char* full_name) {
  return {.short_name = name, .full_name = full_name, .module = "engine"};
}

}  // namespace

void register_ui_types() {
  register_component<RectTransform, Transform>(named("RectTransform", "Engine.UI.RectTransform"));
  register_component<Canvas>(named("Canvas", "Engine.UI.Canvas"));
  describe<Canvas>().field("m_PlaneDistance", &Canvas::plane_distance).field("m_SortingOrder", &Canvas::sorting_order);
  register_component<GraphicRaycaster>(named("GraphicRaycaster", "Engine.UI.GraphicRaycaster"));
  register_component<CanvasScaler>(named("CanvasScaler", "Engine.UI.CanvasScaler"));
  register_component<CanvasGroup>(named("CanvasGroup", "Engine.UI.CanvasGroup"));
  describe<CanvasGroup>()
      .field("m_Alpha", &CanvasGroup::alpha)
      .field("m_Interactable", &CanvasGroup::interactable)
      .field("m_BlocksRaycasts", &CanvasGroup::blocks_raycasts)
      .field("m_IgnoreParentGroups", &CanvasGroup::ignore_parent_groups);
  register_component<UiMask>(named("Mask", "Engine.UI.Mask"));
  describe<UiMask>().field("m_ShowMaskGraphic", &UiMask::show_mask_graphic);
  register_component<Graphic>(named("Graphic", "Engine.UI.Graphic"));
  register_component<Selectable>(named("Selectable", "Engine.UI.Selectable"));
  register_component<Image, Graphic>(named("Image", "Engine.UI.Image"));
  describe<Image>().field("m_FillAmount", &Image::fill_amount_).field("m_RaycastTarget", &Image::raycast_target);
  register_component<Text, Graphic>(named("Text", "Engine.UI.Text"));
  describe<Text>().field("m_Text", &Text::text_).field("m_RaycastTarget", &Text::raycast_target);
  register_component<Button, Selectable>(named("Button", "Engine.UI.Button"));
  describe<Button>().field("m_Interactable", &Button::interactable_).field("m_OnClick", &Button::on_click_);
  register_component<InputField, Selectable>(named("InputField", "Engine.UI.InputField"));
  describe<InputField>()
      .field("m_CharacterLimit", &InputField::character_limit)
      .field("m_ReadOnly", &InputField::read_only)
      .field("m_OnValueChanged", &InputField::on_value_changed_)
      .field("m_OnEndEdit", &InputField::on_end_edit_);
  register_component<HorizontalLayout>(named("HorizontalLayoutGroup", "Engine.UI.HorizontalLayoutGroup"));
  register_component<VerticalLayout>(named("VerticalLayoutGroup", "Engine.UI.VerticalLayoutGroup"));
  register_component<EventSystem>(named("EventSystem", "Engine.EventSystems.EventSystem"));
  register_component<PointerInputModule>(named("StandaloneInputModule", "Engine.EventSystems.StandaloneInputModule"));
}

}  // namespace engine::ui
