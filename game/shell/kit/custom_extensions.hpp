#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "service/core/utils/utils.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton.hpp"

namespace KWO {

// Small stateless helpers on vectors, transforms, collections, skeletons and
// textures. Vector forms return a new vector; random ones use the shared random.
struct CustomExtensions {
  CustomExtensions() = delete;

  static engine::Vector3 AddFloat(engine::Vector3 vector, float floatValue);
  static engine::Vector2 AddFloat(engine::Vector2 vector, float floatValue);
  static engine::Vector3 AddToX(engine::Vector3 vector, float value);
  static engine::Vector3 AddToY(engine::Vector3 vector, float value);
  static engine::Vector3 AddToZ(engine::Vector3 vector, float value);
  static engine::Vector2 AddToX(engine::Vector2 vector, float value);
  static engine::Vector2 AddToY(engine::Vector2 vector, float value);
  static engine::Vector3 MultX(engine::Vector3 vector, float value);
  static engine::Vector3 MultY(engine::Vector3 vector, float value);
  static engine::Vector3 MultZ(engine::Vector3 vector, float value);
  static engine::Vector2 MultX(engine::Vector2 vector, float value);
  static engine::Vector2 MultY(engine::Vector2 vector, float value);
  static engine::Vector3 SetX(engine::Vector3 vector, float value);
  static engine::Vector3 SetY(engine::Vector3 vector, float value);
  static engine::Vector3 SetZ(engine::Vector3 vector, float value);
  static engine::Vector2 SetX(engine::Vector2 vector, float value);
  static engine::Vector2 SetY(engine::Vector2 vector, float value);
  static engine::Vector3 SetAll(engine::Vector3 vector, float valueOfXYZ);
  // The screen point at depth z as a world point of the main camera; the point itself without one.
  static engine::Vector3 ToWorldPosition(engine::Vector3 vector, float z = 0);

  // The scale's x (y) negative when flipped, positive otherwise.
  static void FlipX(engine::Transform& transform, bool flip);
  static void FlipY(engine::Transform& transform, bool flip);
  static engine::Transform* TryGetChild(const engine::Transform& transform, int index);
  template <class T>
  static T& GetOrAddComponent(engine::SceneObject& object) {
    if (T* existing = object.get_component<T>()) return *existing;
    return object.add_component<T>();
  }
  // The whole texture with its pivot at (0, 0).
  static std::shared_ptr<engine::Sprite> ToSprite(const std::shared_ptr<engine::Texture>& texture);

  // None (null) or empty.
  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || collection->empty();
  }
  template <class C>
  static bool IsLast(const C& collection, int index) {
    return index + 1 == static_cast<int>(collection.size());
  }
  // The same object, or both present with equal elements; a missing one is
  // equal only to another missing one.
  template <class C>
  static bool ArraysEqual(const C* a1, const C* a2) {
    if (a1 == a2) return true;
    if (a1 == nullptr || a2 == nullptr) return false;
    return *a1 == *a2;
  }
  template <class T>
  static std::vector<T> Add(const std::vector<T>& array, T value) {
    return Utils::CopyAndAddToEnd(array, std::move(value));
  }
  template <class T>
  static const T& GetRandomElement(const std::vector<T>& array) {
    return Utils::GetRandomElement(array);
  }
  template <class C, class F>
  static void Display(const C& collection, F&& function) {
    for (const auto& element : collection) engine::log_info(std::string(function(element)));
  }

  static bool RandomBool() { return Utils::RandomBool(); }
  // 1 when a uniform value in [0, 1] times `value` exceeds 0.5, else -1.
  static int SetRandomSign(int value);

  // A skin from index 1 (0 with useDefaultSkin) to the last; the default skin
  // when the data has only one.
  static const engine::skeleton::Skin* GetRandomSkin(const engine::skeleton::Skeleton& skeleton,
                                                     bool useDefaultSkin = false);
  static std::string GetRandomSkinName(const engine::skeleton::Skeleton& skeleton, bool useDefaultSkin = false);
  static void SetRandomSkin(engine::skeleton::Skeleton& skeleton, bool useDefaultSkin = false);
  static engine::skeleton::TrackEntryPtr SetAnimationAtFrame(engine::skeleton::AnimationState& state, int trackIndex,
                                                             std::string_view animationName, bool loop, float frame);
  static engine::skeleton::TrackEntryPtr SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state,
                                                                   int trackIndex, std::string_view animationName,
                                                                   bool loop);
};

}  // namespace KWO
