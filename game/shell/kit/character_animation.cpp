/*
 * Drives what animated characters show: idle and talk clips through an animator, skeleton clips on
 * entering animator states, one attachment chosen by index, and a skin merged from several. The
 * idle chooser is reached through a per-engine instance and runs on one timer that both talking
 * and idling restart. The skin code finds a skeleton, builds the merged skin and then applies it,
 * in that order.
 */
#include "game/shell/kit/character_animation.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "game/shell/audio/audio_handler_extensions.hpp"

namespace KWO {

namespace {

// An entry with the right name but another value type is ignored, so `into` keeps its default.
// With duplicate names the last matching entry wins.
template <class T>
void ReadField(engine::BehaviourFields fields, std::string_view name, T& into) {
  for (const auto& [field, value] : fields) {
    if (field == name && std::holds_alternative<T>(value)) into = std::get<T>(value);
  }
}

}  // namespace

engine::Ref<VimsaAnimatorController> VimsaAnimatorController::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void VimsaAnimatorController::awake() {
  object().engine().module_state<State>().Instance = ref_as<VimsaAnimatorController>();
}

void VimsaAnimatorController::start() {
  nmanim = {"vimmsa_interested", "vimmsa_interested_kake", "vimmsa_help_pankake", "joy_vimmsa_spoon"};
}

void VimsaAnimatorController::update() { AnimatorVimmsa(kIdleSeconds, false); }

// `timetalk` starts at 0, so the first update already picks an idle. A talk call with the default
// 7 s restarts the timer, and the next idle comes once 7 s have passed; with FX muted the call
// goes through the idle timer instead.
void VimsaAnimatorController::AnimatorVimmsa(float time, bool talk) {
  timeranimation += object().engine().time().delta_time();
  if (talk && !AudioHandlerExtensions::Container(StreamGroup::FX).IsMuted()) {
    timetalk = time;
    timeranimation = 0;
    if (vimsaAnim) vimsaAnim->play("idle_talk");
    engine::log_info("talk");
    return;
  }
  if (timeranimation >= timetalk) {
    timetalk = time;
    timeranimation = 0;
    PlayRandomIdle();
    AnimatorVimmsa(kIdleSeconds, false);
  }
}

void VimsaAnimatorController::PlayRandomIdle() {
  // Drawn before the animator check, so the shared random advances even without an animator.
  const int trigger = object().engine().random().range(0, static_cast<int>(nmanim.size()));
  if (!vimsaAnim) return;
  vimsaAnim->play("idle");
  vimsaAnim->set_trigger(nmanim.at(static_cast<std::size_t>(trigger)));
}

std::unique_ptr<engine::StateBehaviour> SkeletonStateHandler::Create(engine::BehaviourFields fields) {
  auto handler = std::make_unique<SkeletonStateHandler>();
  ReadField(fields, "AnimationName", handler->AnimationName);
  ReadField(fields, "AnimationSpeed", handler->AnimationSpeed);
  ReadField(fields, "isLoopAnimation", handler->isLoopAnimation);
  return handler;
}

void SkeletonStateHandler::on_state_enter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                          int /*layer*/) {
  // The first skeleton found is kept, so one handler must not serve animators on different
  // objects. An empty result is looked up again on the next entry.
  if (!_skeletonAnimation) {
    _skeletonAnimation = RefTo(animator.object().get_component<engine::skeleton::SkeletonAnimation>());
  }
  if (!_skeletonAnimation || _skeletonAnimation->state() == nullptr) return;
  _skeletonAnimation->state()->set_animation(0, AnimationName, isLoopAnimation);
}

void SkeletonAttachmentHandler::awake() {
  _skeletonAnimation = RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
}

void SkeletonAttachmentHandler::start() {
  // With three entries 0 to 2 are valid; an empty list rejects even the default 0.
  if (Index < 0 || Index >= static_cast<int>(AttachmentName.size())) {
    engine::log_error(fmt::format("SkeletonAttachmentHandler: Index {0} is outside AttachmentName ({1} entries)",
                                  Index, AttachmentName.size()));
    return;
  }
  if (!_skeletonAnimation || _skeletonAnimation->skeleton() == nullptr) return;
  _skeletonAnimation->skeleton()->set_attachment(SlotName, AttachmentName[static_cast<std::size_t>(Index)]);
}

}  // namespace KWO

namespace Zemblo {

void SetCurrentSkins::start() {
  if (isStartSetup) Setup();
}

// Looks the skeleton up afresh, whereas EquipSkins reuses the stored pointer when there is one.
void SetCurrentSkins::Setup() {
  skeletonAnim = GetSkeletonAnimation();
  if (skeletonAnim == nullptr) throw engine::NullReferenceError("skeletonAnim == null");
  EquipSkins();
}

engine::skeleton::Skeleton* SetCurrentSkins::GetSkeletonAnimation() {
  if (!skeletonGraphic) skeletonGraphic = KWO::RefTo(object().get_component<engine::skeleton::SkeletonGraphic>());
  // A UI skeleton component decides the result even if its skeleton is null; the world one is not
  // tried then.
  if (skeletonGraphic) return skeletonGraphic->skeleton();
  if (!skeletonAnimation) {
    skeletonAnimation = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  }
  return skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
}

void SetCurrentSkins::EquipSkins() {
  if (skeletonAnim == nullptr) skeletonAnim = GetSkeletonAnimation();
  if (skeletonAnim == nullptr) throw engine::NullReferenceError("skeletonAnim == null");
  UpdateCombinedSkin(GetCombinedSkin());
}

std::unique_ptr<engine::skeleton::Skin> SetCurrentSkins::GetCombinedSkin() const {
  auto combined = std::make_unique<engine::skeleton::Skin>("character-base");
  for (const auto& name : listSkins) {
    // Names the data does not know are skipped; if none match, the empty skin is still applied.
    if (const engine::skeleton::Skin* skin = skeletonAnim->data().find_skin(name)) combined->add_skin(*skin);
  }
  return combined;
}

void SetCurrentSkins::UpdateCombinedSkin(std::unique_ptr<engine::skeleton::Skin> combinedSkin) {
  combined_ = std::move(combinedSkin);
  skeletonAnim->set_skin(combined_.get());
  // Both resets follow set_skin so that the setup pose is taken with the new skin.
  skeletonAnim->set_bones_to_setup_pose();
  skeletonAnim->set_slots_to_setup_pose();
}

}  // namespace Zemblo
