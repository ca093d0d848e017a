/*
 * Lists the finger animations a tutorial step can choose and pairs each value with its own
 * spelling as text, which serves as the skeleton's clip name. The enum and the table have to be
 * kept in step: a new animation needs both an enumerator and a row.
 */
#pragma once

#include <cstdint>

#include "engine/text/enum_table.hpp"

namespace Tutorial {

// The step lists' finger animations: a value's name is the skeleton's
// animation name; None changes nothing.
enum class FingerAnimations : std::int32_t {
  // The numbers are written out, so adding or reordering names does not shift the existing values.
  None = 0,
  Clean = 1,
  Double_Tap = 2,
  Idle = 3,
  Point_Down = 4,
  Point_Left = 5,
  Point_Right = 6,
  Point_Up = 7,
  Shake = 8,
  Swipe_Down = 9,
  Swipe_Down_Stationary = 10,
  Swipe_Left = 11,
  Swipe_Left_Stationary = 12,
  Swipe_Right = 13,
  Swipe_Right_Stationary = 14,
  Swipe_Up = 15,
  Swipe_Up_Stationary = 16,
  Tap = 17,
  Tap_Down = 18,
  Tap_Down_Idle = 19,
  Tap_Scaling = 20,
  Tap_Up = 21,
  Twist_ClockWise = 22,
  Twist_CounterClockWise = 23,
  Wipe = 24,
  Zoom_In = 25,
  Zoom_Out = 26,
};

// The # operator turns the token into text: KWO_STEP_ROW(Tap_Up) becomes {
// FingerAnimations::Tap_Up, "Tap_Up" }. Renaming an enumerator therefore also changes the clip
// name it stands for.
#define KWO_STEP_ROW(value) \
  { FingerAnimations::value, #value }
ENGINE_ENUM_TABLE(FingerAnimations, KWO_STEP_ROW(None), KWO_STEP_ROW(Clean), KWO_STEP_ROW(Double_Tap),
                  KWO_STEP_ROW(Idle), KWO_STEP_ROW(Point_Down), KWO_STEP_ROW(Point_Left),
                  KWO_STEP_ROW(Point_Right), KWO_STEP_ROW(Point_Up), KWO_STEP_ROW(Shake),
                  KWO_STEP_ROW(Swipe_Down), KWO_STEP_ROW(Swipe_Down_Stationary), KWO_STEP_ROW(Swipe_Left),
                  KWO_STEP_ROW(Swipe_Left_Stationary), KWO_STEP_ROW(Swipe_Right),
                  KWO_STEP_ROW(Swipe_Right_Stationary), KWO_STEP_ROW(Swipe_Up),
                  KWO_STEP_ROW(Swipe_Up_Stationary), KWO_STEP_ROW(Tap), KWO_STEP_ROW(Tap_Down),
                  KWO_STEP_ROW(Tap_Down_Idle), KWO_STEP_ROW(Tap_Scaling), KWO_STEP_ROW(Tap_Up),
                  KWO_STEP_ROW(Twist_ClockWise), KWO_STEP_ROW(Twist_CounterClockWise), KWO_STEP_ROW(Wipe),
                  KWO_STEP_ROW(Zoom_In), KWO_STEP_ROW(Zoom_Out))
#undef KWO_STEP_ROW

}  // namespace Tutorial
