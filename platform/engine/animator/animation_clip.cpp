/*
 * Turns JSON clip text into curves and events, and evaluates those curves at a given time.
 * AnimationClip::parse reads each curve through a helper that checks its keys, then sorts the
 * events. A running state time is mapped into the clip by clip_time, which gives the time that the
 * curves' sample methods expect. Sampling relies on what parsing enforces, at least one key and
 * strictly rising times, and does not check it again.
 */
#include "engine/animator/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animator/animatable_properties.hpp"
#include "engine/data/json_read.hpp"

namespace engine {

namespace {

using json_read::Json;

// Index of the last key at or before `time` (0 when before the first).
template <class Key>
std::size_t key_at(std::span<const Key> keys, float time) {
  // upper_bound finds the first key later than `time`, so the wanted key is the one before it.
  // With keys at 0, 1 and 2, time 1 yields index 1: a time exactly on a key picks that key.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin() - 1);
}

float hermite(const CurveKey& a, const CurveKey& b, float time) {
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Tangents are slopes over time, so `span` scales them to the 0 to 1 range of t. From value 0 to
  // 1 over a span of 2, with out tangent 1 and in tangent 0, the midpoint is 0.5 + 0.125 * 2 =
  // 0.75.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.out_tangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * span * b.in_tangent;
}

KeyInterpolation interpolation_of(const std::string& name, std::string_view where) {
  if (name == "linear") return KeyInterpolation::Linear;
  if (name == "constant") return KeyInterpolation::Constant;
  if (name == "hermite") return KeyInterpolation::Hermite;
  json_read::fail(where, fmt::format("unknown interpolation '{}'", name));
}

CurveBinding binding_of(const Json& item, std::string_view where) {
  return {json_read::string_or(item, "path", "", where), json_read::string_of(item, "type", where),
          json_read::string_of(item, "property", where)};
}

template <class Key>
void check_keys(const std::vector<Key>& keys, std::string_view where) {
  if (keys.empty()) json_read::fail(where, "no keys");
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Equal times are refused too, because interpolation divides by the gap between neighbouring
    // keys. The error names the later key of the pair.
    if (keys[i].time <= keys[i - 1].time) json_read::fail(json_read::item_name(where, "keys", i), "time not ascending");
  }
}

FloatCurve float_curve_of(const Json& item, std::string_view where) {
  FloatCurve curve{binding_of(item, where), {}};
  const Json& keys = json_read::array_or_empty(item, "keys", where);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string at = json_read::item_name(where, "keys", i);
    CurveKey key;
    key.time = json_read::float_of(keys[i], "time", at);
    key.value = json_read::float_of(keys[i], "value", at);
    key.interpolation = interpolation_of(json_read::string_or(keys[i], "interpolation", "linear", at), at);
    key.in_tangent = json_read::float_or(keys[i], "in_tangent", 0, at);
    key.out_tangent = json_read::float_or(keys[i], "out_tangent", 0, at);
    curve.keys.push_back(key);
  }
  check_keys(curve.keys, where);
  return curve;
}

DiscreteCurve discrete_curve_of(const Json& item, AssetResolver& resolver, std::string_view where) {
  DiscreteCurve curve{binding_of(item, where), {}};
  // The property decides how asset paths are resolved. If it is unknown or has no resolver, an
  // asset key is still accepted, but its asset stays null.
  const AnimatableProperty* property = AnimatableProperties::instance().find(curve.binding.type, curve.binding.property);
  const Json& keys = json_read::array_or_empty(item, "keys", where);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string at = json_read::item_name(where, "keys", i);
    DiscreteKey key;
    key.time = json_read::float_of(keys[i], "time", at);
    if (keys[i].contains("asset")) {
      const std::string path = json_read::string_of(keys[i], "asset", at);
      if (property && property->resolve_asset) key.asset = property->resolve_asset(resolver, path);
    } else if (keys[i].contains("text")) {
      key.text = json_read::string_of(keys[i], "text", at);
    } else {
      key.flag = json_read::bool_or(keys[i], "value", false, at);
    }
    curve.keys.push_back(std::move(key));
  }
  check_keys(curve.keys, where);
  return curve;
}

MethodArg argument_of(const Json& item, std::string_view where) {
  const auto found = item.find("argument");
  if (found == item.end() || found->is_null()) return {};
  if (found->is_boolean()) return found->get<bool>();
  // Integers are tested before numbers in general because is_number accepts them too; the other
  // order would turn 3 into a float argument.
  if (found->is_number_integer()) return found->get<int>();
  if (found->is_number()) return found->get<float>();
  if (found->is_string()) return found->get<std::string>();
  json_read::fail(where, "'argument' is not a bool, number or string");
}

}  // namespace

float FloatCurve::sample(float time) const {
  const std::size_t i = key_at<CurveKey>(keys, time);
  const CurveKey& a = keys[i];
  // Outside its keys the curve is flat, holding the first or the last value. The second test also
  // keeps keys[i + 1] in range.
  if (time <= a.time || i + 1 == keys.size()) return a.value;
  const CurveKey& b = keys[i + 1];
  switch (a.interpolation) {
    case KeyInterpolation::Constant: return a.value;
    case KeyInterpolation::Hermite: return hermite(a, b, time);
    case KeyInterpolation::Linear: break;
  }
  // Keys (0, 10) and (2, 20) at time 0.5 give 10 + 10 * 0.5 / 2 = 12.5.
  return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

const DiscreteKey& DiscreteCurve::sample(float time) const { return keys[key_at<DiscreteKey>(keys, time)]; }

float AnimationClip::clip_time(double state_time) const {
  // Also keeps fmod below from dividing by zero, which would give NaN.
  if (length <= 0) return 0;
  if (!loop) return static_cast<float>(std::min<double>(state_time, length));
  // With length 2, state time 5.5 gives 1.5 here, while a clip that does not loop stays at 2. The
  // remainder is taken in double and narrowed afterwards, so long-running states keep their
  // precision.
  return static_cast<float>(std::fmod(state_time, static_cast<double>(length)));
}

std::shared_ptr<AnimationClip> AnimationClip::parse(std::string_view json, AssetResolver& resolver) {
  const Json root = json_read::parse_object(json);
  auto clip = std::make_shared<AnimationClip>();
  clip->set_name(json_read::string_or(root, "name", "", ""));
  clip->length = json_read::float_of(root, "length", "");
  clip->loop = json_read::bool_or(root, "loop", false, "");
  if (clip->length < 0) json_read::fail("", "negative 'length'");
  const Json& curves = json_read::array_or_empty(root, "curves", "");
  for (std::size_t i = 0; i < curves.size(); ++i) {
    clip->float_curves.push_back(float_curve_of(curves[i], json_read::item_name("", "curves", i)));
  }
  const Json& discrete = json_read::array_or_empty(root, "discrete_curves", "");
  for (std::size_t i = 0; i < discrete.size(); ++i) {
    clip->discrete_curves.push_back(
        discrete_curve_of(discrete[i], resolver, json_read::item_name("", "discrete_curves", i)));
  }
  const Json& events = json_read::array_or_empty(root, "events", "");
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string at = json_read::item_name("", "events", i);
    clip->events.push_back(
        {json_read::float_of(events[i], "time", at), json_read::string_of(events[i], "method", at), argument_of(events[i], at)});
  }
  // Unlike keys, events may be authored in any order. The stable sort keeps events with equal
  // times in their authored order.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace engine
