/*
 * Plays one washing run: taps open, water flows, taps close, water stops. `start` derives the open
 * poses from the authored closed ones, so it must come before `Action`, which schedules the whole
 * run up front as delayed calls.
 */
#include "game/burrito/meat/washbasin_script.hpp"

#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr engine::Vector3 kHotShift{0.1F, -0.25F, 0};
constexpr engine::Vector3 kColdShift{-0.1F, -0.25F, 0};
constexpr float kOpenAngle = 50;
constexpr float kRunning = 2;

WashbasinScript::Pose PoseOf(const engine::Transform& tap) {
  return {.position = tap.position(), .rotation = NormalizedAngles(tap.euler_angles())};
}

}  // namespace

void WashbasinScript::start() {
  m_HotStart = PoseOf(*m_HotWater);
  m_ColdStart = PoseOf(*m_ColdWater);
  // The shift is added to the closed position, but the angle is absolute: an open tap stands at 50
  // or -50 degrees whatever its closed rotation was.
  m_HotEnd = {.position = m_HotStart.position + kHotShift, .rotation = {0, 0, kOpenAngle}};
  m_ColdEnd = {.position = m_ColdStart.position + kColdShift, .rotation = {0, 0, -kOpenAngle}};
  RunWater(false);
}

void WashbasinScript::Turn(const Pose& hot, const Pose& cold) {
  const engine::Ref<WashbasinScript> self = ref_as<WashbasinScript>();
  engine::tw::move(m_HotWater, hot.position, time).link(self);
  engine::tw::rotate(m_HotWater, hot.rotation, time).link(self);
  engine::tw::move(m_ColdWater, cold.position, time).link(self);
  engine::tw::rotate(m_ColdWater, cold.rotation, time).link(self);
}

void WashbasinScript::RunWater(bool running) {
  for (const engine::Ref<engine::ParticleSystem>& system : {m_Water, m_Splash}) {
    if (!system) continue;
    // Stopping first makes a system that is still playing begin again; an unset system is skipped.
    system->stop();
    if (running) system->play();
  }
}

// The delayed calls are linked to this sink, so `this` outlives them.
void WashbasinScript::Action() {
  Turn(m_HotEnd, m_ColdEnd);
  // With `time` at 0.35 the water starts at 0.175 s, half-way through the opening turn. The taps
  // begin to close at 2.175 s and the water stops at 2.35 s, half-way through the closing turn.
  After(*this, time / 2, [this] { RunWater(true); });
  After(*this, time / 2 + kRunning, [this] { Turn(m_HotStart, m_ColdStart); });
  After(*this, time + kRunning, [this] { RunWater(false); });
}

}  // namespace Cooking
