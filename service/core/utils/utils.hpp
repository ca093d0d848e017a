#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/platform.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/text/enum_table.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/utils/md5.hpp"
#include "service/core/utils/to_text.hpp"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
}

namespace KWO::Utils {

// 100 ns units, as the stored time stamps count.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The device id: the preference "UID", else a new random lower-case GUID
// stored there with a save requested for the next frame.
std::string GetUID();

// Stores the time stamp of now (UTC ticks with the top bit set, as decimal
// text: a negative number) and requests a save for the next frame.
void SetCurrentTimeToPref(std::string_view prefKey);
// defVal when the key holds no readable stamp; else whether now is strictly
// later than the stored moment plus the delay.
bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal);
bool HasTimePassed(std::string_view prefKey, float days, bool defVal);

// The first clip of that name in the animator's controller; else an error and 0.
float GetClipLength(const engine::Animator& animator, std::string_view clipName);
// A routine that moves the group's alpha to the target (clamped to 0..1) over
// `duration` unscaled seconds, landing exactly, then calls back. With
// `toggle_object` it activates the group's object at the start of a fade to
// 1 and deactivates it at the end of a fade to 0.
engine::RoutinePtr FadeAction(engine::ui::CanvasGroup& group, float target, float duration, Action callback,
                              bool toggle_object);
// The main camera's aspect clamped between the bounds, mapped to 0..1; 0 without a camera.
float GetAspectDelta(float min_aspect, float max_aspect);
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(const engine::Vector3& current, const engine::Vector3& target, float duration);
bool RandomBool();
// Deletes every "&#" with what follows up to and including the next ";"; an
// unterminated one stays.
std::string UnencodeHtml(std::string_view str);

bool isEditor();
engine::Platform GetTargetPlatform();
std::string GetApplicationBundle(engine::Platform platform);

template <engine::HasEnumTable T>
void Add(std::set<std::string>& set, T value) {
  set.insert(engine::enum_name(value));
}

// The value named by the text, ignoring case; names only (no numbers, no blanks).
template <engine::HasEnumTable T>
T ToEnum(std::string_view value, T defaultValue = T{}) {
  return engine::enum_parse<T>(value).value_or(defaultValue);
}

template <engine::HasEnumTable T>
T GetRandomEnum() {
  const auto& values = engine::enum_values<T>();
  return values[static_cast<std::size_t>(engine::Engine::current().random().range(0, static_cast<int>(values.size())))];
}

// Collections.
template <class T>
std::vector<T> CopyList(const std::vector<T>& list) {
  return list;
}
template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
  return array;
}
template <class T>
std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
  std::vector<T> copy = array;
  copy.push_back(std::move(element));
  return copy;
}
template <class T>
std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, int index) {
  std::vector<T> copy = array;
  if (index >= 0 && static_cast<std::size_t>(index) < copy.size()) copy.erase(copy.begin() + index);
  return copy;
}

// Fisher-Yates from the end on the engine's shared random.
template <class T>
std::vector<T>& ShuffleThis(std::vector<T>& list) {
  engine::Engine::current().random().shuffle(std::span<T>(list));
  return list;
}
template <class T>
std::vector<T> Shuffle(std::vector<T>& list, bool create_copy) {
  if (!create_copy) return ShuffleThis(list);
  std::vector<T> copy = list;
  return ShuffleThis(copy);
}

void ThrowIfEmpty(std::size_t count);
int RandomIndex(std::size_t count);

// From a random start, forward with wrap-around, the first index the
// predicate accepts; the start when none does.
template <class T, class Predicate>
int GetRandomIndex(const std::vector<T>& list, Predicate&& predicate) {
  ThrowIfEmpty(list.size());
  const int start = RandomIndex(list.size());
  const int count = static_cast<int>(list.size());
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (predicate(list[static_cast<std::size_t>(index)])) return index;
  }
  return start;
}
template <class T>
const T& GetRandomElement(const std::vector<T>& list) {
  ThrowIfEmpty(list.size());
  return list[static_cast<std::size_t>(RandomIndex(list.size()))];
}
template <class T, class Predicate>
const T& GetRandomElement(const std::vector<T>& list, Predicate&& predicate) {
  return list[static_cast<std::size_t>(GetRandomIndex(list, std::forward<Predicate>(predicate)))];
}
// Over the children of a transform, from a random child with wrap-around: the
// first non-null result of the selector; null when none or no child.
template <class R>
R* GetRandomElement(const engine::Transform& container, const std::function<R*(engine::Transform&)>& selector) {
  const auto& children = container.children();
  if (children.empty()) return nullptr;
  const std::size_t start = static_cast<std::size_t>(RandomIndex(children.size()));
  for (std::size_t step = 0; step < children.size(); ++step) {
    if (R* found = selector(*children[(start + step) % children.size()])) return found;
  }
  return nullptr;
}

template <class T>
std::string EnumerableToString(const std::vector<T>& collection) {
  std::string out;
  for (std::size_t i = 0; i < collection.size(); ++i) {
    out += (i == 0 ? "" : "\n") + std::to_string(i) + ":\t" + ToText(collection[i]);
  }
  return out;
}
template <class T>
std::string ConvertToString(const std::vector<T>& list) {
  std::string out = "Length = " + std::to_string(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) out += "\n" + std::to_string(i) + ":\t" + ToText(list[i]);
  return out;
}
template <class K, class V>
std::string ConvertToString(const std::map<K, V>& dictionary) {
  std::string out = "Length = " + std::to_string(dictionary.size());
  for (const auto& [key, value] : dictionary) out += "\n" + ToText(key) + ":\t" + ToText(value);
  return out;
}

}  // namespace KWO::Utils
