/*
 * Registers the reusable parts that the kitchen's tools are built from: dragging, drawing,
 * brushing and scroll lists. Classes are entered from base to derived, and a class describes only
 * the fields it adds, so a derived type's full set is spread over its whole chain. Where methods
 * are callable from scenes, the TypeInfo returned by Component is kept and handed to
 * AddAuthoredMethod. Other groups derive from types entered here, such as SimpleDragNDrop for the
 * roller and ScrollViewBase for the ingredient panel, so they depend on this one.
 */
#include "game/pizza/pizza_tool_kit_types.hpp"

#include "engine/data/data_asset.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "game/pizza/brush/brush.hpp"
#include "game/pizza/brush/ingredient_draw_controller.hpp"
#include "game/pizza/drag/drag_n_drop_ui.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/draw/gravy_boat_draw_controller.hpp"
#include "game/pizza/kit/scroll_view_controller.hpp"
#include "game/pizza/pizza_component_registration.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

// The chain is DragNDrop3S, DragNDrop3SSimple, then two siblings, DragNDropUI and SimpleDragNDrop.
// Neither sibling names the other as a base, so either could come first, but both build on the two
// entries above them.
void RegisterDragKit() {
  using Helpers::SimpleDragNDrop;
  using Vorlo::DragNDrop3S;
  using Vorlo::DragNDrop3SSimple;
  using Vorlo::DragNDropUI;
  const auto& drag = Component<DragNDrop3S>("DragNDrop3S", "Game.Scripts.Vorlo.DragNDrop3S");
  // The strings repeat the member names exactly, with or without a leading underscore: _camera,
  // but isActive. They are separate from the C++ identifiers, so a member can be renamed while its
  // registered name stays the same. Taking these member pointers also needs access from outside
  // the class, so the members cannot simply be made private.
  engine::describe<DragNDrop3S>()
      .field("DragSuccessComplete", &DragNDrop3S::DragSuccessComplete)
      .field("isActive", &DragNDrop3S::isActive)
      .field("_camera", &DragNDrop3S::_camera)
      .field("neverTargetActive", &DragNDrop3S::neverTargetActive)
      .field("_targetAlwaysActive", &DragNDrop3S::_targetAlwaysActive)
      .field("_deactiveMovableInsteadTarget", &DragNDrop3S::_deactiveMovableInsteadTarget)
      .field("_restorePositions", &DragNDrop3S::_restorePositions)
      .field("_restoreRotation", &DragNDrop3S::_restoreRotation)
      .field("_useRotation", &DragNDrop3S::_useRotation)
      .field("_inactiveAfterDrop", &DragNDrop3S::_inactiveAfterDrop)
      .field("_moveToTargetAfterDrop", &DragNDrop3S::_moveToTargetAfterDrop)
      .field("_inactiveTargetBefore", &DragNDrop3S::_inactiveTargetBefore)
      .field("_distanceToSuccessDrop", &DragNDrop3S::_distanceToSuccessDrop)
      .field("_dragOffset", &DragNDrop3S::_dragOffset)
      .field("_movableObject", &DragNDrop3S::_movableObject)
      .field("_targetObject", &DragNDrop3S::_targetObject)
      .field("_onlyByAxis", &DragNDrop3S::_onlyByAxis)
      .field("_axis", &DragNDrop3S::_axis)
      .field("useGestureLibrary", &DragNDrop3S::useGestureLibrary)
      .field("moveMomentarily", &DragNDrop3S::moveMomentarily)
      .field("autoDrop", &DragNDrop3S::autoDrop)
      .field("moveToTargetByTap", &DragNDrop3S::moveToTargetByTap)
      .field("moveToTargetByTapDivideBy2N5", &DragNDrop3S::moveToTargetByTapDivideBy2N5);
  // Methods entered on this base are not repeated for the derived drag types; DragNDropUI and
  // SimpleDragNDrop add only their own below.
  KWO::AddAuthoredMethod(drag, "SetActive", &DragNDrop3S::SetActive);
  KWO::AddAuthoredMethod(drag, "ForceDragEnd", &DragNDrop3S::ForceDragEnd);
  KWO::AddAuthoredMethod(drag, "MoveToTarget", &DragNDrop3S::MoveToTarget);
  KWO::AddAuthoredMethod(drag, "RestorePositions", &DragNDrop3S::RestorePositions);
  KWO::AddAuthoredMethod(drag, "UpdateDefaults", &DragNDrop3S::UpdateDefaults);

  // The returned TypeInfo is dropped because this middle class adds fields but no authored
  // methods.
  Component<DragNDrop3SSimple, DragNDrop3S>("DragNDrop3SSimple", "Game.Scripts.Vorlo.DragNDrop3SSimple");
  engine::describe<DragNDrop3SSimple>()
      .field("useScaleEffect", &DragNDrop3SSimple::useScaleEffect)
      .field("_movableSpriteRenderer", &DragNDrop3SSimple::_movableSpriteRenderer)
      .field("flipSprite", &DragNDrop3SSimple::flipSprite)
      .field("keepFlipSpriteAfterDrop", &DragNDrop3SSimple::keepFlipSpriteAfterDrop)
      .field("flipX", &DragNDrop3SSimple::flipX)
      .field("flipY", &DragNDrop3SSimple::flipY)
      .field("otherSortingLayer", &DragNDrop3SSimple::otherSortingLayer)
      .field("restoreOtherSortingOrder", &DragNDrop3SSimple::restoreOtherSortingOrder)
      .field("onDragOrderLayer", &DragNDrop3SSimple::onDragOrderLayer)
      .field("showAim", &DragNDrop3SSimple::showAim)
      .field("aimSprite", &DragNDrop3SSimple::aimSprite)
      .field("aimSpriteSize", &DragNDrop3SSimple::aimSpriteSize)
      .field("_aimColor", &DragNDrop3SSimple::_aimColor);

  // Only the direct base is passed; DragNDrop3S is reached through the entry of DragNDrop3SSimple.
  const auto& ui = Component<DragNDropUI, DragNDrop3SSimple>("DragNDropUI", "Game.Scripts.Vorlo.DragNDropUI");
  engine::describe<DragNDropUI>()
      .field("_scrollRect", &DragNDropUI::_scrollRect)
      .field("_baseImage", &DragNDropUI::_baseImage);
  KWO::AddAuthoredMethod(ui, "InitMovableSprite", &DragNDropUI::InitMovableSprite);
  KWO::AddAuthoredMethod(ui, "FadeMovable", &DragNDropUI::FadeMovable);

  // This is the base that the roller, gravy boat, knife and plate item registrations name, so a
  // change to its entry touches all of those tools.
  const auto& simple = Component<SimpleDragNDrop, DragNDrop3SSimple>("SimpleDragNDrop",
                                                                     "Game.Scripts.Helpers.SimpleDragNDrop");
  engine::describe<SimpleDragNDrop>()
      .field("checkPlayerActivity", &SimpleDragNDrop::checkPlayerActivity)
      .field("divideBy2N5Aim", &SimpleDragNDrop::divideBy2N5Aim);
  KWO::AddAuthoredMethod(simple, "SetCheckPlayerActivity", &SimpleDragNDrop::SetCheckPlayerActivity);
}

// A straight line of four: DrawControllerBase, DrawController, CustomDrawController,
// GravyBoatDrawController. Each after the first names the one before it as its base, so the calls
// should keep this order.
void RegisterDrawKit() {
  using Cooking::Controller::GravyBoatDrawController;
  using Helpers::CustomDrawController;
  using Vorlo::DrawController;
  using Vorlo::DrawControllerBase;
  const auto& base =
      Component<DrawControllerBase>("DrawControllerBase", "Game.Scripts.Vorlo.DrawControllerBase");
  engine::describe<DrawControllerBase>()
      .field("drawRadius", &DrawControllerBase::drawRadius)
      .field("percentToSuccess", &DrawControllerBase::percentToSuccess)
      .field("spriteRenderer", &DrawControllerBase::spriteRenderer)
      .field("sourceAlpha", &DrawControllerBase::sourceAlpha)
      .field("drawAlpha", &DrawControllerBase::drawAlpha);
  // SetActive is entered once, on the root of the draw chain. DragNDrop3S has an entry of the same
  // name, kept apart by the TypeInfo passed in.
  KWO::AddAuthoredMethod(base, "SetActive", &DrawControllerBase::SetActive);
  Component<DrawController, DrawControllerBase>("DrawController", "Game.Scripts.Vorlo.DrawController");
  engine::describe<DrawController>()
      .field("afterDrawComplete", &DrawController::afterDrawComplete)
      .field("inactiveAfterDraw", &DrawController::inactiveAfterDraw);
  Component<CustomDrawController, DrawController>("CustomDrawController",
                                                  "Game.Scripts.Helpers.CustomDrawController");
  engine::describe<CustomDrawController>().field("soundHelper", &CustomDrawController::soundHelper);
  // No describe call follows because this class registers no fields of its own; drawRadius,
  // afterDrawComplete, soundHelper and the rest are described on its bases.
  const auto& gravy = Component<GravyBoatDrawController, CustomDrawController>(
      "GravyBoatDrawController", "Game.Scripts.Cooking.Controller.GravyBoatDrawController");
  KWO::AddAuthoredMethod(gravy, "HideSauce", &GravyBoatDrawController::HideSauce);
}

void RegisterBrushKit() {
  using Cooking::Controller::IngredientDrawController;
  using Helpers::CustomBrushController;
  using Vorlo::Brush;
  using Vorlo::BrushController;
  // Brush is a data asset, not a component, so the Component helper does not fit and this direct
  // call has to supply kPizzaModule itself.
  engine::register_data_asset<Brush>(
      {.short_name = "Brush", .full_name = "Game.Scripts.Vorlo.Brush", .module = kPizzaModule});
  engine::describe<Brush>().field("intensity", &Brush::intensity).field("brushes", &Brush::brushes);
  const auto& controller =
      Component<BrushController>("BrushController", "Game.Scripts.Vorlo.BrushController");
  engine::describe<BrushController>()
      .field("brush", &BrushController::brush)
      .field("sheet", &BrushController::sheet)
      .field("sheetAlpha", &BrushController::sheetAlpha)
      .field("hideSheet", &BrushController::hideSheet)
      .field("percentToSuccess", &BrushController::percentToSuccess);
  KWO::AddAuthoredMethod(controller, "PrepareSheet", &BrushController::PrepareSheet);
  KWO::AddAuthoredMethod(controller, "PrepareBrush", &BrushController::PrepareBrush);
  KWO::AddAuthoredMethod(controller, "SetSheetActive", &BrushController::SetSheetActive);
  Component<CustomBrushController, BrushController>("CustomBrushController",
                                                    "Game.Scripts.Helpers.CustomBrushController");
  engine::describe<CustomBrushController>().field("soundHelper", &CustomBrushController::soundHelper);
  // This entry gives the type its own name and module; its described fields come from
  // CustomBrushController and BrushController.
  Component<IngredientDrawController, CustomBrushController>(
      "IngredientDrawController", "Game.Scripts.Cooking.Controller.IngredientDrawController");
}

// ScrollViewBase is the base of two registered types: ScrollViewController here and
// IngredientsTypeManager in RegisterPizzaToppingTypes. PrefabsGroup stands alone, with no base.
void RegisterScrollLists() {
  using Vorlo::PrefabsGroup;
  using Vorlo::ScrollViewBase;
  using Vorlo::ScrollViewController;
  const auto& base = Component<ScrollViewBase>("ScrollViewBase", "Game.Scripts.Vorlo.ScrollViewBase");
  engine::describe<ScrollViewBase>()
      .field("horizontal", &ScrollViewBase::horizontal)
      .field("scrollRect", &ScrollViewBase::scrollRect)
      .field("contentPanel", &ScrollViewBase::contentPanel)
      .field("layoutGroup", &ScrollViewBase::layoutGroup)
      .field("itemPrefab", &ScrollViewBase::itemPrefab);
  KWO::AddAuthoredMethod(base, "ShowScrollView", &ScrollViewBase::ShowScrollView);
  Component<ScrollViewController, ScrollViewBase>("ScrollViewController",
                                                  "Game.Scripts.Vorlo.ScrollViewController");
  // prefabsGroup is the one field added to the five described on ScrollViewBase, which makes six
  // for this type.
  engine::describe<ScrollViewController>().field("prefabsGroup", &ScrollViewController::prefabsGroup);
  Component<PrefabsGroup>("PrefabsGroup", "Game.Scripts.Vorlo.PrefabsGroup");
  engine::describe<PrefabsGroup>().field("prefabs", &PrefabsGroup::prefabs);
}

}  // namespace

// The four kits do not derive from one another, so base classes fix only the order within each.
void RegisterPizzaToolKitTypes() {
  RegisterDragKit();
  RegisterDrawKit();
  RegisterBrushKit();
  RegisterScrollLists();
}

}  // namespace Game::Scripts
