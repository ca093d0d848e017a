#include "game/pizza/game_pizza_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/kit/animation_trigger.hpp"
#include "game/pizza/kit/auto_aspect_ratio.hpp"
#include "game/pizza/kit/helper_item.hpp"
#include "game/pizza/kit/mouse_event_handler.hpp"
#include "game/pizza/kit/move_when_enabled.hpp"
#include "game/pizza/kit/transform_pulsation_effect.hpp"
#include "game/pizza/progress/multiple_visible_positions.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"
#include "game/pizza/scenes/pizza_scenes_types.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

constexpr const char* kModule = "game_pizza";

template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

void RegisterIdleTips() {
  using Vorlo::HelperItem;
  const auto& helper = Component<HelperItem>("HelperItem", "Game.Scripts.Vorlo.HelperItem");
  engine::describe<HelperItem>()
      .field("isActive", &HelperItem::isActive)
      .field("infinityTips", &HelperItem::infinityTips)
      .field("showTipsCount", &HelperItem::showTipsCount)
      .field("delayBetweenTips", &HelperItem::delayBetweenTips)
      .field("doInsteadPlayer", &HelperItem::doInsteadPlayer)
      .field("helperItem", &HelperItem::helperItem);
  KWO::AddAuthoredMethod(helper, "RestoreTimer", &HelperItem::RestoreTimer);
  KWO::AddAuthoredMethod(helper, "OnShowTip", &HelperItem::OnShowTip);
  KWO::AddAuthoredMethod(helper, "StopTipTween", &HelperItem::StopTipTween);

  using Vorlo::MouseEventHandler;
  Component<MouseEventHandler>("MouseEventHandler", "Game.Scripts.Vorlo.MouseEventHandler");
  engine::describe<MouseEventHandler>()
      .field("mouseDown", &MouseEventHandler::mouseDown)
      .field("mouseUp", &MouseEventHandler::mouseUp);
}

void RegisterSoundHelpers() {
  const auto& sound = Component<PlaySoundHelper>("PlaySoundHelper", "PlaySoundHelper");
  engine::describe<PlaySoundHelper>().field("sound", &PlaySoundHelper::sound).field("volume", &PlaySoundHelper::volume);
  KWO::AddAuthoredMethod(sound, "Stop", &PlaySoundHelper::Stop);
  Component<MoveWhenEnabled>("MoveWhenEnabled", "MoveWhenEnabled");
  engine::describe<MoveWhenEnabled>()
      .field("moveIntoPos", &MoveWhenEnabled::moveIntoPos)
      .field("time", &MoveWhenEnabled::time);
}

void RegisterProgressPanels() {
  const auto& panel = Component<IndicatorPanel>("IndicatorPanel", "IndicatorPanel");
  engine::describe<IndicatorPanel>()
      .field("slider", &IndicatorPanel::slider)
      .field("fillSpeed", &IndicatorPanel::fillSpeed)
      .field("inactiveParticlesAfterFill", &IndicatorPanel::inactiveParticlesAfterFill)
      .field("particlesHandler", &IndicatorPanel::particlesHandler);
  KWO::AddAuthoredMethod(panel, "Restore", &IndicatorPanel::Restore);
  KWO::AddAuthoredMethod(panel, "IncrementProgress", &IndicatorPanel::IncrementProgress);
  Component<SimpleIndicatorPanel, IndicatorPanel>("SimpleIndicatorPanel", "SimpleIndicatorPanel");
  engine::describe<SimpleIndicatorPanel>()
      .field("panelRect", &SimpleIndicatorPanel::panelRect)
      .field("movingSpeed", &SimpleIndicatorPanel::movingSpeed)
      .field("visiblePosition", &SimpleIndicatorPanel::visiblePosition)
      .field("invisiblePosition", &SimpleIndicatorPanel::invisiblePosition);
  Component<MultipleVisiblePositions>("MultipleVisiblePositions", "MultipleVisiblePositions");
  engine::describe<MultipleVisiblePositions>()
      .field("_indicatorPanel", &MultipleVisiblePositions::_indicatorPanel)
      .field("_listPoints", &MultipleVisiblePositions::_listPoints);
}

void RegisterSmallKit() {
  using Vorlo::AnimationTrigger;
  using Vorlo::AutoAspectRatio;
  using Vorlo::TransformPulsationEffect;
  const auto& trigger = Component<AnimationTrigger>("AnimationTrigger", "Game.Scripts.Vorlo.AnimationTrigger");
  engine::describe<AnimationTrigger>().field("animationTriggered", &AnimationTrigger::animationTriggered);
  KWO::AddAuthoredMethod(trigger, "AnimationLastFrame", &AnimationTrigger::AnimationLastFrame);
  const auto& aspect = Component<AutoAspectRatio>("AutoAspectRatio", "Game.Scripts.Vorlo.AutoAspectRatio");
  engine::describe<AutoAspectRatio>()
      .field("defaultScreenWidth", &AutoAspectRatio::defaultScreenWidth)
      .field("defaultBorders", &AutoAspectRatio::defaultBorders)
      .field("transformsToResize", &AutoAspectRatio::transformsToResize)
      .field("transformsToResizeXY", &AutoAspectRatio::transformsToResizeXY)
      .field("minXYSize", &AutoAspectRatio::minXYSize)
      .field("maxXYSize", &AutoAspectRatio::maxXYSize);
  KWO::AddAuthoredMethod(aspect, "Scale", &AutoAspectRatio::Scale);
  Component<TransformPulsationEffect>("TransformPulsationEffect", "Game.Scripts.Vorlo.TransformPulsationEffect");
  engine::describe<TransformPulsationEffect>()
      .field("targetRectTransform", &TransformPulsationEffect::targetRectTransform)
      .field("delayRangeMin", &TransformPulsationEffect::delayRangeMin)
      .field("delayRangeMax", &TransformPulsationEffect::delayRangeMax)
      .field("pulsationLoops", &TransformPulsationEffect::pulsationLoops)
      .field("_pulsationValue", &TransformPulsationEffect::_pulsationValue);
}

}  // namespace

void RegisterGamePizzaTypes() {
  RegisterPizzaDataTypes();
  RegisterIdleTips();
  RegisterSoundHelpers();
  RegisterProgressPanels();
  RegisterSmallKit();
  RegisterPizzaSceneTypes();
}

}  // namespace Game::Scripts
