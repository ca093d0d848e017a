#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/animator/animatable_properties.hpp"
#include "engine/animator/animation_clip.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SceneObject;

// A clip's curves resolved against one animated object: the target
// components and their property writers, found once. Curves whose path,
// component or property is missing are left out with one warning each.
class ClipBinding {
 public:
  ClipBinding(std::shared_ptr<AnimationClip> clip, SceneObject& root);

  const AnimationClip* clip() const { return clip_.get(); }
  // Writes every keyed property at the clip time.
  void apply(float clip_time) const;

 private:
  struct FloatTarget {
    Ref<Component> component;
    const AnimatableProperty* property;
    std::vector<std::pair<int, const FloatCurve*>> parts;
  };
  struct DiscreteTarget {
    Ref<Component> component;
    const AnimatableProperty* property;
    const DiscreteCurve* curve;
  };
  // The component a curve drives, or null after a warning; `discrete` tells
  // which kind of curve it is, and a property of the other kind is refused.
  Component* resolve(SceneObject& root, const CurveBinding& binding, const AnimatableProperty*& property,
                     int& part, bool discrete) const;

  std::shared_ptr<AnimationClip> clip_;
  std::vector<FloatTarget> floats_;
  std::vector<DiscreteTarget> discretes_;
};

}  // namespace engine
