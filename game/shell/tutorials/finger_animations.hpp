/*
 * Ties the finger's animation values to the exact names its skeleton is asked for, and defines the
 * directions, rotations and zooms used to describe gestures. Each enum has a table beside it that
 * supplies the text of its values, so the two must change together.
 */
#pragma once

#include <cstdint>

#include "engine/text/enum_table.hpp"

namespace KWO_Tutorials {

// A value's name is the name of the finger skeleton's animation; None plays
// nothing (its name is empty).
enum class FingerAnimations : std::int32_t {
  Tap_Down = 0,
  Tap = 1,
  Tap_Up = 2,
  Tap_Down_Idle = 3,
  Idle = 4,
  Zoom_In = 5,
  Zoom_Out = 6,
  Double_Tap = 7,
  Tap_Scaling = 8,
  Point_Up = 9,
  Point_Down = 10,
  Point_Left = 11,
  Point_Right = 12,
  Swipe_Up = 13,
  Swipe_Down = 14,
  Swipe_Left = 15,
  Swipe_Right = 16,
  Swipe_Up_Stationary = 17,
  Swipe_Down_Stationary = 18,
  Swipe_Left_Stationary = 19,
  Swipe_Right_Stationary = 20,
  Twist_ClockWise = 21,
  Twist_AntiClockWise = 22,
  Shake = 23,
  Clean = 24,
  Wipe = 25,
  // None is not zero: a zero-initialized value means Tap_Down, so "no animation" has to be set
  // explicitly.
  None = 26,
};

// Takes the text from the enumerator itself: KWO_FINGER_ROW(Tap_Up) gives the name "Tap_Up".
// Renaming an enumerator therefore changes the animation requested.
#define KWO_FINGER_ROW(value) \
  { FingerAnimations::value, #value }
// None is written out by hand, since the macro would name it "None" instead of leaving the name
// empty.
ENGINE_ENUM_TABLE(FingerAnimations, KWO_FINGER_ROW(Tap_Down), KWO_FINGER_ROW(Tap), KWO_FINGER_ROW(Tap_Up),
                  KWO_FINGER_ROW(Tap_Down_Idle), KWO_FINGER_ROW(Idle), KWO_FINGER_ROW(Zoom_In),
                  KWO_FINGER_ROW(Zoom_Out), KWO_FINGER_ROW(Double_Tap), KWO_FINGER_ROW(Tap_Scaling),
                  KWO_FINGER_ROW(Point_Up), KWO_FINGER_ROW(Point_Down), KWO_FINGER_ROW(Point_Left),
                  KWO_FINGER_ROW(Point_Right), KWO_FINGER_ROW(Swipe_Up), KWO_FINGER_ROW(Swipe_Down),
                  KWO_FINGER_ROW(Swipe_Left), KWO_FINGER_ROW(Swipe_Right),
                  KWO_FINGER_ROW(Swipe_Up_Stationary), KWO_FINGER_ROW(Swipe_Down_Stationary),
                  KWO_FINGER_ROW(Swipe_Left_Stationary), KWO_FINGER_ROW(Swipe_Right_Stationary),
                  KWO_FINGER_ROW(Twist_ClockWise), KWO_FINGER_ROW(Twist_AntiClockWise), KWO_FINGER_ROW(Shake),
                  KWO_FINGER_ROW(Clean), KWO_FINGER_ROW(Wipe), {FingerAnimations::None, ""})
#undef KWO_FINGER_ROW

enum class Directions : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
ENGINE_ENUM_TABLE(Directions, {Directions::Up, "Up"}, {Directions::Down, "Down"}, {Directions::Left, "Left"},
                  {Directions::Right, "Right"})

enum class RotationType : std::int32_t { ClockWise = 0, CounterClockWise = 1 };
// "CounterClockWise" differs from the ending of Twist_AntiClockWise, so that animation's name
// cannot be formed by joining "Twist_" and this text.
ENGINE_ENUM_TABLE(RotationType, {RotationType::ClockWise, "ClockWise"},
                  {RotationType::CounterClockWise, "CounterClockWise"})

enum class ZoomType : std::int32_t { In = 0, Out = 1 };
ENGINE_ENUM_TABLE(ZoomType, {ZoomType::In, "In"}, {ZoomType::Out, "Out"})

}  // namespace KWO_Tutorials
