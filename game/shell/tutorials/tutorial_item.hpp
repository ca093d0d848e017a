/*
 * Describes one tutorial step as plain data that the controller reads when the step starts.
 * Whether m_Path is empty also decides what ends the step: the animation's completion or the path
 * tween.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.hpp"
#include "game/shell/tutorials/step_animations.hpp"

namespace Tutorial {

// One step of a step list: where the finger stands, which animation it
// plays on which track, and an optional path (empty: none) it moves along
// in m_Time seconds.
class TutorialItem {
 public:
  // Default for steps built directly; TutorialController's own argument overload passes 25
  // instead.
  static constexpr int kSortingOrder = 50;
  static constexpr const char* kSortingLayerName = "Default";

  // The track index follows the position here but precedes it in the full form, so check the
  // argument order when switching between them.
  TutorialItem(FingerAnimations _AnimationName, const engine::Vector3& _StartPosition, int _TrackIndex = 0,
               bool _Loop = true, int _SortingOrder = kSortingOrder, int _Layer = 0,
               std::string _SortingLayerName = kSortingLayerName);
  TutorialItem(FingerAnimations _AnimationName, const engine::Vector3& _StartPosition,
               std::vector<engine::Vector3> _Path, bool _Loop, float _Time, int _SortingOrder = kSortingOrder,
               int _Layer = 0, std::string _SortingLayerName = kSortingLayerName);
  TutorialItem(FingerAnimations _AnimationName, const engine::Vector3& _StartPosition,
               std::vector<engine::Vector3> _Path, float _Time);
  TutorialItem(FingerAnimations _AnimationName, int _TrackIndex, const engine::Vector3& _StartPosition,
               std::vector<engine::Vector3> _Path, bool _Loop, float _Time, int _SortingOrder = kSortingOrder,
               int _Layer = 0, std::string _SortingLayerName = kSortingLayerName);

  // Has no default because each constructor sets it. The value None starts no animation.
  FingerAnimations m_AnimationName;
  int m_TrackIndex = 0;
  engine::Vector3 m_StartPosition;
  // Used by the controller only when it is not in follow mode; the finger is first placed at
  // m_StartPosition and travels from there.
  std::vector<engine::Vector3> m_Path;
  bool m_Loop = true;
  // Matters only with a non-empty path; an animation step lasts as long as its clip.
  float m_Time = 0;
  int m_Layer = 0;
  int m_SortingOrder = kSortingOrder;
  std::string m_SortingLayerName = kSortingLayerName;
};

}  // namespace Tutorial
