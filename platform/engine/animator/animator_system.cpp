/*
 * Steps the animators once a frame, then hands out the animation events they collected. The
 * constructor hooks run() into the Animators phase and the destructor unhooks it, so the engine
 * must outlive this object. Stepping fills events_, and deliver() starts only when the stepping
 * loop is done, so a receiver sees animators that have already moved on for this frame.
 */
#include "engine/animator/animator_system.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/log/log.hpp"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine)
    : engine_(engine), hook_(engine.hooks().add(FramePhase::Animators, [this] { run(); })) {}

AnimatorSystem::~AnimatorSystem() { engine_.hooks().remove(hook_); }

void AnimatorSystem::add(Animator& animator) {
  // Keeps the list sorted by instance id, so adding id 5 to 3 and 8 puts it between them whatever
  // the order of the calls.
  const auto at = std::upper_bound(animators_.begin(), animators_.end(), &animator, [](const Animator* a, const Animator* b) {
    return a->instance_id() < b->instance_id();
  });
  animators_.insert(at, &animator);
}

void AnimatorSystem::remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimatorSystem::run() {
  const Time& time = engine_.time();
  events_.clear();
  // Handlers may add or destroy animators; step a snapshot by handle.
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(animators_.size());
  for (Animator* animator : animators_) snapshot.push_back(animator->ref());
  for (const auto& ref : snapshot) {
    auto* animator = static_cast<Animator*>(ref.get());
    if (!animator || !animator->is_active_and_enabled()) continue;
    const float dt =
        animator->update_mode == AnimatorUpdateMode::Unscaled ? time.unscaled_delta_time() : time.delta_time();
    guarded_call([&] { animator->step(dt, events_); });
  }
  // Delivery walks a local list, so a handler that reaches run() again cannot change the vector
  // being looped over. The clear() is needed because a moved-from vector has no guaranteed
  // content.
  const auto events = std::move(events_);
  events_.clear();
  for (const auto& pending : events) deliver(pending);
}

void AnimatorSystem::deliver(const PendingAnimationEvent& pending) {
  SceneObject* object = pending.object.get();
  if (!object) return;
  const ClipEvent& event = *pending.event;
  const MethodRegistry& methods = MethodRegistry::instance();
  // Receivers are gathered as handles before the first call, since a handler may add or destroy
  // components while the object's list would still be in use.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object->components()) {
    if (methods.has(*component, event.method, kind_of(event.argument))) receivers.push_back(component->ref());
  }
  if (receivers.empty()) {
    log_warning(fmt::format("Animation event '{}' on {} has no receiver", event.method, object->name()));
    return;
  }
  for (const auto& receiver : receivers) {
    if (Component* component = receiver.get()) guarded_call([&] { methods.invoke(*component, event.method, event.argument); });
  }
}

}  // namespace engine
