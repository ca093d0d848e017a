#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/method_registry.hpp"
#include "engine/data/asset.hpp"

namespace engine {

enum class KeyInterpolation { Linear, Constant, Hermite };

// A key of a float curve; the interpolation applies from this key to the next.
struct CurveKey {
  float time = 0;
  float value = 0;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  float in_tangent = 0;
  float out_tangent = 0;
};

// What a curve drives: the object at `path` below the animated one ("" for
// itself), a component type name and a property ("localPosition.x").
struct CurveBinding {
  std::string path;
  std::string type;
  std::string property;
};

struct FloatCurve {
  CurveBinding binding;
  std::vector<CurveKey> keys;  // ascending time, at least one
  float sample(float time) const;
};

// A discrete key: a flag, an asset (a sprite) or a text, holding until the next key.
struct DiscreteKey {
  float time = 0;
  bool flag = false;
  std::shared_ptr<Asset> asset;
  std::string text;
};

struct DiscreteCurve {
  CurveBinding binding;
  std::vector<DiscreteKey> keys;  // ascending time, at least one
  const DiscreteKey& sample(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string method;
  MethodArg argument;
};

// A property clip: curves over [0, length], looping or holding its last frame,
// and method events at times.
class AnimationClip : public Asset {
 public:
  float length = 0;
  bool loop = false;
  std::vector<FloatCurve> float_curves;
  std::vector<DiscreteCurve> discrete_curves;
  std::vector<ClipEvent> events;  // ascending time

  // The clip time of a state time: wrapped for looping clips, clamped otherwise.
  float clip_time(double state_time) const;

  // From its JSON; throws json_read::ReadError naming the item.
  static std::shared_ptr<AnimationClip> parse(std::string_view json, AssetResolver& resolver);
};

}  // namespace engine
