/*
 * Looks up what each curve of a clip drives once, in the constructor, so that apply() only has to
 * sample and write. Float curves for the same component and property share one target, which is
 * written once per apply(). Targets point straight at curves inside the clip: clip_ keeps it
 * alive, but its curve vectors must not be changed while the binding exists.
 */
#include "engine/animator/clip_binding.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// "localPosition.x" → ("localPosition", "x"); a name without a part → (name, "").
std::pair<std::string_view, std::string_view> split_part(std::string_view property) {
  // Splits at the last dot, so "a.b.x" gives "a.b" and "x".
  const auto dot = property.rfind('.');
  if (dot == std::string_view::npos) return {property, {}};
  return {property.substr(0, dot), property.substr(dot + 1)};
}

}  // namespace

ClipBinding::ClipBinding(std::shared_ptr<AnimationClip> clip, SceneObject& root) : clip_(std::move(clip)) {
  for (const FloatCurve& curve : clip_->float_curves) {
    const AnimatableProperty* property = nullptr;
    int part = 0;
    Component* component = resolve(root, curve.binding, property, part, false);
    if (!component) continue;
    // Curves for localPosition.x and localPosition.y meet here: the second finds the target made
    // by the first and only adds its part.
    auto same_target = [&](const FloatTarget& t) { return t.component.get() == component && t.property == property; };
    auto target = std::find_if(floats_.begin(), floats_.end(), same_target);
    if (target == floats_.end()) target = floats_.insert(floats_.end(), FloatTarget{component->ref(), property, {}});
    target->parts.emplace_back(part, &curve);
  }
  for (const DiscreteCurve& curve : clip_->discrete_curves) {
    const AnimatableProperty* property = nullptr;
    int part = 0;
    if (Component* component = resolve(root, curve.binding, property, part, true)) {
      discretes_.push_back({component->ref(), property, &curve});
    }
  }
}

// Checks path, type, property, curve kind and component in that order and warns about the first
// that fails. The outputs property and part are meaningful only when a component is returned.
Component* ClipBinding::resolve(SceneObject& root, const CurveBinding& binding,
                                const AnimatableProperty*& property, int& part, bool discrete) const {
  auto warn = [&](std::string_view problem) {
    log_warning(fmt::format("Animator {}: clip '{}': {} ('{}' {}.{})", root.name(), clip_->name(), problem,
                            binding.path, binding.type, binding.property));
    return nullptr;
  };
  Transform* target = binding.path.empty() ? &root.transform() : root.transform().find(binding.path);
  if (!target) return warn("path not found");
  const AnimatableType* type = AnimatableProperties::instance().find_type(binding.type);
  if (!type) return warn("component type not animatable");
  const auto& registry = AnimatableProperties::instance();
  // The full name is tried first, which serves properties keyed as a whole, with part 0. Only if
  // that fails is the last piece taken as a part name; an unknown base gives part -1 and is
  // refused below.
  property = registry.find(binding.type, binding.property);
  part = 0;
  if (!property) {
    const auto [base, part_name] = split_part(binding.property);
    property = registry.find(binding.type, base);
    part = property ? property->part_index(part_name) : -1;
  }
  if (!property || part < 0) return warn("property not animatable");
  // True in both mismatched cases: a float property with a discrete curve, and a non-float
  // property with a float curve.
  if ((property->kind == PropertyKind::Float) == discrete) {
    return warn(discrete ? "property needs a float curve" : "property needs a discrete curve");
  }
  Component* component = type->find(target->object());
  if (!component) return warn("component not found");
  return component;
}

void ClipBinding::apply(float clip_time) const {
  for (const FloatTarget& target : floats_) {
    Component* component = target.component.get();
    // The handle gives null once the component is destroyed; its curves are then skipped.
    if (!component) continue;
    std::array<float, 4> values{};
    const std::span<float> span(values.data(), std::max<std::size_t>(1, target.property->parts.size()));
    // Reading first preserves the parts that have no curve: with a current value of (1, 2, 3) and
    // only part 1 keyed to 5, (1, 5, 3) is written. Without a reader, unkeyed parts are written as
    // 0. A property without parts uses a span of one, and the array limits a property to four.
    if (target.property->read) target.property->read(*component, span);
    for (const auto& [part, curve] : target.parts) values[static_cast<std::size_t>(part)] = curve->sample(clip_time);
    target.property->write(*component, span);
  }
  for (const DiscreteTarget& target : discretes_) {
    Component* component = target.component.get();
    if (!component) continue;
    const DiscreteKey& key = target.curve->sample(clip_time);
    if (target.property->kind == PropertyKind::Asset) target.property->write_asset(*component, key.asset);
    else if (target.property->kind == PropertyKind::Bool) target.property->write_bool(*component, key.flag);
    else if (target.property->kind == PropertyKind::Text) target.property->write_text(*component, key.text);
  }
}

}  // namespace engine
