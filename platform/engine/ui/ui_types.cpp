/*
 * Makes the UI components known to the engine by name and lists which of their values can be read
 * and written as authored data. register_ui_types goes through the components one by one:
 * register_component gives a type its short and full name, then describe ties string keys to
 * members or to getter and setter pairs. Keys bound with field reach the member itself, while
 * those bound with property go through the lambdas given. The enum tables give enumerators their
 * text names. The strings are a contract with authored data, so a C++ member can be renamed freely
 * but its key cannot.
 */
#include "engine/ui/ui_types.hpp"

#include "engine/core/method_registry.hpp"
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
#include "engine/ui/outline.hpp"
#include "engine/ui/page_view.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_mask.hpp"
#include "engine/render/render_enum_tables.hpp"
#include "engine/render/sprite_codec.hpp"
#include "engine/text/enum_table.hpp"

namespace engine::ui {

// Each entry pairs an enumerator with a separate string, so renaming the enumerator in C++ can
// leave the string, and the data that uses it, as it was.
ENGINE_ENUM_TABLE(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                  {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {RenderMode::WorldSpace, "WorldSpace"})
ENGINE_ENUM_TABLE(ScaleMode, {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                  {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
ENGINE_ENUM_TABLE(ScreenMatchMode, {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                  {ScreenMatchMode::Expand, "Expand"}, {ScreenMatchMode::Shrink, "Shrink"})
ENGINE_ENUM_TABLE(ImageType, {ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"})
ENGINE_ENUM_TABLE(FillMethod, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
                  {FillMethod::Radial360, "Radial360"})

namespace {

// Builds the description passed to each register_component call below, so the module name is
// written in one place. For example, named("Mask", "Engine.UI.Mask") gives short name "Mask", that
// full name and module "engine".
TypeDescription named(const char* name, const char* full_name) {
  return {.short_name = name, .full_name = full_name, .module = "engine"};
}

}  // namespace

// Graphic, Selectable and LayoutGroup are registered ahead of the types that name them as second
// template argument. Keep a new parent type above its children in the same way. Transform is the
// one parent not registered here, so it has to come from elsewhere.
void register_ui_types() {
  register_component<RectTransform, Transform>(named("RectTransform", "Engine.UI.RectTransform"));
  // Setters in this order keep the anchored position, so any read order gives the authored rect.
  describe<RectTransform>()
      .property<Vector2>("m_Pivot", [](const RectTransform& r) { return r.pivot(); },
                         [](RectTransform& r, Vector2 v) { r.set_pivot(v); })
      .property<Vector2>("m_AnchorMin", [](const RectTransform& r) { return r.anchor_min(); },
                         [](RectTransform& r, Vector2 v) { r.set_anchor_min(v); })
      .property<Vector2>("m_AnchorMax", [](const RectTransform& r) { return r.anchor_max(); },
                         [](RectTransform& r, Vector2 v) { r.set_anchor_max(v); })
      .property<Vector2>("m_AnchoredPosition", [](const RectTransform& r) { return r.anchored_position(); },
                         [](RectTransform& r, Vector2 v) { r.set_anchored_position(v); })
      .property<Vector2>("m_SizeDelta", [](const RectTransform& r) { return r.size_delta(); },
                         [](RectTransform& r, Vector2 v) { r.set_size_delta(v); });
  register_component<Canvas>(named("Canvas", "Engine.UI.Canvas"));
  // The sorting layer is a property because its value passes through set_sorting_layer_name, and
  // the getter makes a std::string of what sorting_layer_name returns. The other values are bound
  // straight to their members.
  describe<Canvas>()
      .field("m_RenderMode", &Canvas::render_mode)
      .field("m_Camera", &Canvas::camera)
      .field("m_PlaneDistance", &Canvas::plane_distance)
      .property<std::string>(
          "m_SortingLayerName", [](const Canvas& c) { return std::string(c.sorting_layer_name()); },
          [](Canvas& c, const std::string& layer) { c.set_sorting_layer_name(layer); })
      .field("m_SortingOrder", &Canvas::sorting_order);
  // A type with no describe call exposes no keys of its own here; registration only gives it a
  // name.
  register_component<GraphicRaycaster>(named("GraphicRaycaster", "Engine.UI.GraphicRaycaster"));
  register_component<CanvasScaler>(named("CanvasScaler", "Engine.UI.CanvasScaler"));
  // These values sit inside the nested settings struct. C++ has no member pointer that reaches
  // from CanvasScaler into a member of a member, so field cannot bind them and each gets a pair of
  // lambdas instead. The setters only assign; they do not recompute a scale.
  describe<CanvasScaler>()
      .property<ScaleMode>("m_UiScaleMode", [](const CanvasScaler& c) { return c.settings.mode; },
                           [](CanvasScaler& c, ScaleMode v) { c.settings.mode = v; })
      .property<float>("m_ScaleFactor", [](const CanvasScaler& c) { return c.settings.scale_factor; },
                       [](CanvasScaler& c, float v) { c.settings.scale_factor = v; })
      .property<Vector2>("m_ReferenceResolution", [](const CanvasScaler& c) { return c.settings.reference_resolution; },
                         [](CanvasScaler& c, Vector2 v) { c.settings.reference_resolution = v; })
      .property<ScreenMatchMode>("m_ScreenMatchMode", [](const CanvasScaler& c) { return c.settings.match_mode; },
                                 [](CanvasScaler& c, ScreenMatchMode v) { c.settings.match_mode = v; })
      .property<float>("m_MatchWidthOrHeight", [](const CanvasScaler& c) { return c.settings.match; },
                       [](CanvasScaler& c, float v) { c.settings.match = v; });
  register_component<CanvasGroup>(named("CanvasGroup", "Engine.UI.CanvasGroup"));
  describe<CanvasGroup>()
      .field("m_Alpha", &CanvasGroup::alpha)
      .field("m_Interactable", &CanvasGroup::interactable)
      .field("m_BlocksRaycasts", &CanvasGroup::blocks_raycasts)
      .field("m_IgnoreParentGroups", &CanvasGroup::ignore_parent_groups);
  // The registered name differs from the C++ class name here, as it does for ScrollView,
  // HorizontalLayout, VerticalLayout and PointerInputModule. Authored data goes by the registered
  // name.
  register_component<UiMask>(named("Mask", "Engine.UI.Mask"));
  describe<UiMask>().field("m_ShowMaskGraphic", &UiMask::show_mask_graphic);
  register_component<Graphic>(named("Graphic", "Engine.UI.Graphic"));
  // The colour is described once, on the parent, and goes through set_color. Image and Text name
  // Graphic as their parent and do not list m_Color again.
  describe<Graphic>().property<Color>("m_Color", [](const Graphic& g) { return g.color(); },
                                      [](Graphic& g, Color c) { g.set_color(c); });
  // No keys are described at this level. Button, Toggle and Slider each list m_Interactable
  // themselves, so a new child type that needs the key has to list it too.
  register_component<Selectable>(named("Selectable", "Engine.UI.Selectable"));
  register_component<Image, Graphic>(named("Image", "Engine.UI.Image"));
  // Only the sprite goes through a setter; the shared pointer arrives by value and is moved on,
  // which saves a reference count change. The type and fill values are written to the members
  // directly, so code added to an Image setter for them would not run for values that come in
  // through these keys.
  describe<Image>()
      .property<std::shared_ptr<Sprite>>("m_Sprite", [](const Image& i) { return i.sprite(); },
                                         [](Image& i, std::shared_ptr<Sprite> v) { i.set_sprite(std::move(v)); })
      .field("m_Type", &Image::type_)
      .field("m_FillMethod", &Image::fill_method_)
      .field("m_FillOrigin", &Image::fill_origin_)
      .field("m_FillClockwise", &Image::fill_clockwise_)
      .field("m_FillAmount", &Image::fill_amount_)
      .field("m_RaycastTarget", &Image::raycast_target);
  register_component<Text, Graphic>(named("Text", "Engine.UI.Text"));
  // Size, alignment and rich text live in the text's UiTextSettings, which is read through
  // settings() and changed through Text's own methods, never by writing to the struct from here.
  // Settings without a key, such as bold, wrap or best_fit, cannot be authored and keep whatever
  // the code gives them.
  describe<Text>()
      .field("m_Text", &Text::text_)
      .property<int>("m_FontSize", [](const Text& t) { return t.settings().font_size; },
                     [](Text& t, int v) { t.set_font_size(v); })
      .property<TextAnchor>("m_Alignment", [](const Text& t) { return t.settings().alignment; },
                            [](Text& t, TextAnchor v) { t.set_alignment(v); })
      .property<bool>("m_RichText", [](const Text& t) { return t.settings().rich_text; },
                      [](Text& t, bool v) { t.edit([&](UiTextSettings& s) { s.rich_text = v; }); })
      .field("m_RaycastTarget", &Text::raycast_target);
  register_component<Button, Selectable>(named("Button", "Engine.UI.Button"));
  // m_OnClick exposes the click event itself, so its bindings can be authored. The PageView
  // methods registered further down are meant as targets for such bindings.
  describe<Button>().field("m_Interactable", &Button::interactable_).field("m_OnClick", &Button::on_click_);
  register_component<InputField, Selectable>(named("InputField", "Engine.UI.InputField"));
  describe<InputField>()
      .field("m_CharacterLimit", &InputField::character_limit)
      .field("m_ReadOnly", &InputField::read_only)
      .field("m_OnValueChanged", &InputField::on_value_changed_)
      .field("m_OnEndEdit", &InputField::on_end_edit_);
  register_component<Toggle, Selectable>(named("Toggle", "Engine.UI.Toggle"));
  // The keys "graphic" and "onValueChanged" have no m_ prefix, unlike their neighbours; keep them
  // exactly so. m_IsOn is bound to the member, so writing it neither raises on_value_changed_ nor
  // consults the group.
  describe<Toggle>()
      .field("m_Interactable", &Toggle::interactable_)
      .field("m_TargetGraphic", &Toggle::target_graphic)
      .field("graphic", &Toggle::graphic)
      .field("m_Group", &Toggle::group_)
      .field("m_IsOn", &Toggle::is_on_)
      .field("onValueChanged", &Toggle::on_value_changed_);
  register_component<ToggleGroup>(named("ToggleGroup", "Engine.UI.ToggleGroup"));
  describe<ToggleGroup>().field("m_AllowSwitchOff", &ToggleGroup::allow_switch_off);
  register_component<Slider, Selectable>(named("Slider", "Engine.UI.Slider"));
  // Range and value are written straight to the members, so the order in which they are read does
  // not matter. A clamping setter would break that: a value of 8 read while the maximum was still
  // 1 would be cut to 1, even if a maximum of 10 followed.
  describe<Slider>()
      .field("m_Interactable", &Slider::interactable_)
      .field("m_FillRect", &Slider::fill_rect)
      .field("m_HandleRect", &Slider::handle_rect)
      .field("m_MinValue", &Slider::min_)
      .field("m_MaxValue", &Slider::max_)
      .field("m_WholeNumbers", &Slider::whole_numbers_)
      .field("m_Value", &Slider::value_)
      .field("m_OnValueChanged", &Slider::on_value_changed_);
  register_component<Scrollbar, Selectable>(named("Scrollbar", "Engine.UI.Scrollbar"));
  // As with Slider, value and size bypass any setter, so filling them in does not raise
  // on_value_changed_.
  describe<Scrollbar>()
      .field("m_HandleRect", &Scrollbar::handle_rect)
      .field("m_Value", &Scrollbar::value_)
      .field("m_Size", &Scrollbar::size_)
      .field("m_OnValueChanged", &Scrollbar::on_value_changed_);
  register_component<ScrollView>(named("ScrollRect", "Engine.UI.ScrollRect"));
  describe<ScrollView>()
      .field("m_Content", &ScrollView::content)
      .field("m_Viewport", &ScrollView::viewport)
      .field("m_Horizontal", &ScrollView::horizontal)
      .field("m_Vertical", &ScrollView::vertical)
      .field("m_Elasticity", &ScrollView::elasticity)
      .field("m_Inertia", &ScrollView::inertia)
      .field("m_DecelerationRate", &ScrollView::deceleration_rate)
      .field("m_ScrollSensitivity", &ScrollView::scroll_sensitivity)
      .field("m_HorizontalScrollbar", &ScrollView::horizontal_scrollbar)
      .field("m_VerticalScrollbar", &ScrollView::vertical_scrollbar);
  register_component<Outline>(named("Outline", "Engine.UI.Outline"));
  describe<Outline>().field("m_EffectColor", &Outline::effect_color).field("m_EffectDistance", &Outline::effect_distance);
  register_component<LayoutGroup>(named("LayoutGroup", "Engine.UI.LayoutGroup"));
  // The spacing, alignment and sizing keys are described once for both directions;
  // HorizontalLayout and VerticalLayout add none of their own. The word order differs between key
  // and member: m_ChildControlWidth is control_child_width.
  describe<LayoutGroup>()
      .field("m_Spacing", &LayoutGroup::spacing)
      .field("m_ChildAlignment", &LayoutGroup::child_alignment)
      .field("m_ChildControlWidth", &LayoutGroup::control_child_width)
      .field("m_ChildControlHeight", &LayoutGroup::control_child_height)
      .field("m_ChildForceExpandWidth", &LayoutGroup::force_expand_width)
      .field("m_ChildForceExpandHeight", &LayoutGroup::force_expand_height);
  register_component<HorizontalLayout, LayoutGroup>(named("HorizontalLayoutGroup", "Engine.UI.HorizontalLayoutGroup"));
  register_component<VerticalLayout, LayoutGroup>(named("VerticalLayoutGroup", "Engine.UI.VerticalLayoutGroup"));
  // The returned TypeInfo is kept, unlike in the other calls, because the method registry files
  // its entries under it.
  const TypeInfo& page_view = register_component<PageView>(named("PageView", "Engine.UI.PageView"));
  // Buttons turn the book through authored event bindings.
  MethodRegistry::instance().add(page_view, "next", MethodArgKind::None,
                                 [](Component& c, const MethodArg&) { static_cast<PageView&>(c).next(); });
  // The cast is unchecked, so this entry relies on being filed under page_view and called with a
  // PageView only.
  MethodRegistry::instance().add(page_view, "previous", MethodArgKind::None,
                                 [](Component& c, const MethodArg&) { static_cast<PageView&>(c).previous(); });
  // These keys are the plain member names without the m_ prefix, apart from the event, whose key
  // drops the trailing underscore.
  describe<PageView>()
      .field("pages_per_view", &PageView::pages_per_view)
      .field("swipe_threshold", &PageView::swipe_threshold)
      .field("turn_duration", &PageView::turn_duration)
      .field("on_page_changed", &PageView::on_page_changed_);
  // The full names of these last two types start with Engine.EventSystems, not Engine.UI.
  register_component<EventSystem>(named("EventSystem", "Engine.EventSystems.EventSystem"));
  register_component<PointerInputModule>(named("StandaloneInputModule", "Engine.EventSystems.StandaloneInputModule"));
}

}  // namespace engine::ui
