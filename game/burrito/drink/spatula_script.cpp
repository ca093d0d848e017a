/*
 * Plays the spatula's trip as a chain of tweens in which the completion callback of one stage
 * starts the next. A tap on the armed spatula moves it to the pitcher, Stir leads it round while
 * the juice takes its colour, LiftBack raises it, and PutBack lowers it to the pose saved by start
 * and tells the controller. The sorting order is lowered for the stir and raised by the same
 * amount in PutBack, so the two calls must stay paired.
 */
#include "game/burrito/drink/spatula_script.hpp"

#include <array>

#include "engine/core/scene_object.hpp"
#include "game/burrito/drink/sunsgrita_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr int kDip = 10;
// A factor on `time`, not a duration: with time at 0.35 the stir lasts 7 * 0.35 = 2.45.
constexpr float kStirLength = 7;
constexpr float kStirX = 0.3F;
constexpr float kStirY = 0.2F;
constexpr int kStirRounds = 3;

}  // namespace

void SpatulaScript::start() {
  if (!m_Renderer) m_Renderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  m_StartPosition = transform().position();
  m_StartRotation = transform().euler_angles();
}

void SpatulaScript::ShiftOrder(int by) {
  if (m_Renderer) m_Renderer->sorting_order += by;
}

// The tweens are linked to this spatula, so `this` outlives their callbacks.
void SpatulaScript::on_pointer_down() {
  if (!isActive) return;
  // Cleared before anything moves, so more taps during the trip are ignored until Activate is
  // called again.
  isActive = false;
  OnStopTutorial().Invoke();
  KWO::AudioController::PlaySound("MoveObject", KWO::StreamGroup::FX);
  const engine::Ref<engine::Transform> moved = transform().ref_as<engine::Transform>();
  const engine::Ref<SpatulaScript> self = ref_as<SpatulaScript>();
  const engine::Vector3 pitcher = m_PitcherPosition->position();
  engine::tw::rotate(moved, {0, 0, 0}, time).link(self);
  // x and y are separate linear tweens of equal length, so the path is straight and the callback
  // on y alone marks the arrival of both.
  engine::tw::move_x(moved, pitcher.x, 2 * time).ease(engine::tw::Ease::Linear).link(self);
  engine::tw::move_y(moved, pitcher.y, 2 * time).ease(engine::tw::Ease::Linear).link(self).on_complete([this] {
    Stir();
  });
}

void SpatulaScript::Stir() {
  ShiftOrder(-kDip);
  if (fingerController) fingerController->HideFinger();
  KWO::AudioController::PlaySound("MixJuice", KWO::StreamGroup::FX);
  const engine::Ref<SpatulaScript> self = ref_as<SpatulaScript>();
  if (m_Juce) engine::tw::color(m_Juce, {1, 1, 1, 1}, kStirLength * time).ease(engine::tw::Ease::Linear).link(self);
  const engine::Vector3 centre = m_PitcherPosition->position();
  std::array<engine::Vector3, 4 * kStirRounds> points{};
  // One round is a diamond: left, top, right, bottom. Around a centre of (0, 0) that is (-0.3, 0),
  // (0, 0.2), (0.3, 0), (0, -0.2), and three rounds fill the 12 points.
  for (int round = 0; round < kStirRounds; ++round) {
    const std::size_t at = static_cast<std::size_t>(round) * 4;
    points.at(at) = {centre.x - kStirX, centre.y, 0};
    points.at(at + 1) = {centre.x, centre.y + kStirY, 0};
    points.at(at + 2) = {centre.x + kStirX, centre.y, 0};
    points.at(at + 3) = {centre.x, centre.y - kStirY, 0};
  }
  engine::tw::path(transform().ref_as<engine::Transform>(), points, kStirLength * time, engine::tw::PathType::Linear,
                   engine::tw::PathMode::Full3D)
      .ease(engine::tw::Ease::Linear)
      .link(self)
      .on_complete([this] { LiftBack(); });
}

void SpatulaScript::LiftBack() {
  const engine::Ref<engine::Transform> moved = transform().ref_as<engine::Transform>();
  const engine::Ref<SpatulaScript> self = ref_as<SpatulaScript>();
  // The way back in x spans two stages: y takes `time` to reach the top here and another `time` to
  // come down in PutBack, so both axes arrive together.
  engine::tw::move_x(moved, m_StartPosition.x, 2 * time).ease(engine::tw::Ease::Linear).link(self);
  engine::tw::move_y(moved, m_TopPosition->position().y, time).ease(engine::tw::Ease::Linear).link(self).on_complete(
      [this] { PutBack(); });
}

void SpatulaScript::PutBack() {
  ShiftOrder(kDip);
  const engine::Ref<engine::Transform> moved = transform().ref_as<engine::Transform>();
  const engine::Ref<SpatulaScript> self = ref_as<SpatulaScript>();
  engine::tw::rotate(moved, m_StartRotation, time).link(self);
  engine::tw::move_y(moved, m_StartPosition.y, time).ease(engine::tw::Ease::Linear).link(self).on_complete([] {
    SunsgritaController::Instance()->SpatulaComplite();
  });
}

}  // namespace Cooking
