/*
 * Runs the cutting step from the dotted outline to the cut dough. Initiate picks the pizza and has
 * to come before StartCutting, whose InitPizza turns the matching dough record into two lists: the
 * active dots to tap and the full path of the knife. While the step is active, update turns a
 * press on the current dot into NextDot, and the press on the last dot leads to Win. From there
 * tween callbacks carry control through StartKnifePath to OnKnifePathEnd, which raises
 * OnCuttingComplete.
 */
#include "game/pizza/cutting/cooking_cutting_controller.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/custom_extensions.hpp"
#include "skeleton/animation_state.hpp"
#include "tween/tw.hpp"

namespace Forvantel::Assets::GameData::Scripts::Cooking::Cutting {

namespace {

constexpr const char* kDotSound = "dots";
constexpr const char* kCutSound = "cut_sound";
const engine::Color kOutlineColor{0, 0, 0, 0.2F};
const engine::Color kOutlineGone{0, 0, 0, 0};

void Opaque(engine::SpriteRenderer& renderer) { renderer.color = engine::Color::white(); }

}  // namespace

void CookingCuttingController::update() {
  if (!_isActive || isEnded) return;
  if (!engine::input().button_down(engine::PointerButton::Primary) || !CanDrawNextDot()) return;
  Game::Scripts::Vorlo::PlayerActivity::OnPlayerActive();
  NextDot();
}

// The blink is set to loop without end, so it never finishes by itself and has to be killed when
// the step goes off.
void CookingCuttingController::on_disable() { KillBlink(); }

bool CookingCuttingController::Initiate() {
  if (!pizzaDatabase) return false;
  pizza = pizzaDatabase->FindPizza(PrefsHelper::GetPizzaIDToCook());
  return true;
}

void CookingCuttingController::StartCutting() {
  if (doughSpriteRenderer) engine::tw::fade(doughSpriteRenderer, 1.0F, DoughFadeInDuration);
  InitPizza();
}

bool CookingCuttingController::InitPizza() {
  if (!pizza) return false;
  const auto record = std::find_if(doughDatabase.begin(), doughDatabase.end(),
                                   [this](const Pizza& form) { return form.doughID == pizza->doughID; });
  if (record == doughDatabase.end()) return false;
  // doughId is the row in doughDatabase, whereas record->doughID indexes the pizza database's
  // doughForms, so the two numbers may differ.
  doughId = static_cast<int>(record - doughDatabase.begin());
  const engine::Vector3 centre = dotsCenter ? dotsCenter->position() : engine::Vector3{};
  // The centre is added before the scaling and so is scaled too: a dot at (1, 1) around a centre
  // at (2, 0) becomes (3, 1), then (3.75, 1.25).
  for (Pizza::Dot& dot : record->dots) dot.position = (dot.position + centre) * DotsSpread;
  if (selectedDoughSpriteRenderer && pizzaDatabase && record->doughID >= 0 &&
      record->doughID < static_cast<int>(pizzaDatabase->doughForms.size())) {
    selectedDoughSpriteRenderer->sprite = pizzaDatabase->doughForms[static_cast<std::size_t>(record->doughID)].doughSprite;
  }
  dots.clear();
  _pathPoints.clear();
  for (const Pizza::Dot& dot : record->dots) {
    _pathPoints.push_back(dot.position);
    if (dot.isActive) dots.push_back(dot.position);
  }
  // EnableDot returns early when the pool gives no object, so the id is set beforehand and the
  // first dot can be tapped even then.
  currentDotId = 0;
  EnableDot(0);
  if (lineRenderer && !_pathPoints.empty()) {
    // The extra point repeats the first one to close the outline: three dots make four points.
    lineRenderer->set_position_count(_pathPoints.size() + 1);
    for (std::size_t i = 0; i < _pathPoints.size(); ++i) lineRenderer->set_position(i, _pathPoints[i]);
    lineRenderer->set_position(_pathPoints.size(), _pathPoints.front());
  }
  return true;
}

engine::Vector2 CookingCuttingController::GetActiveDotPosition() const {
  if (currentDotId < 0 || currentDotId >= static_cast<int>(dots.size())) return {};
  const engine::Vector3& dot = dots[static_cast<std::size_t>(currentDotId)];
  return {dot.x, dot.y};
}

void CookingCuttingController::HideDough() {
  if (doughSpriteRenderer) doughSpriteRenderer->object().set_active(false);
  if (selectedDoughSpriteRenderer) selectedDoughSpriteRenderer->object().set_active(false);
}

void CookingCuttingController::MoveKnifeOut() {
  if (!knife || !knifeOutPosition) return;
  engine::tw::move(knife, knifeOutPosition->position(), KnifeMoveDuration)
      .on_complete([knife = knife] {
        if (knife) knife->object().set_active(false);
      });
}

void CookingCuttingController::ResetDots() {
  for (const auto& dot : dotsObjects) {
    if (dot) dot->object().set_active(false);
  }
  currentDotId = -1;
  EnableDot(0);
}

KWO::Pool* CookingCuttingController::DotPool() const { return KWO::PoolManager::GetPoolByName(dotPoolName); }

// The checks come before the controller changes anything, so an id out of range, an empty pool or
// an object without a SpriteRenderer leaves the previous dot current and blinking, with no sound
// and no OnDotEnabled.
void CookingCuttingController::EnableDot(int dotId) {
  if (dotId < 0 || dotId >= static_cast<int>(dots.size())) return;
  KWO::Pool* pool = DotPool();
  engine::SceneObject* dot = pool ? pool->GetPooledObject() : nullptr;
  if (dot == nullptr) return;
  auto* renderer = dot->get_component<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  KWO::AudioController::PlaySound(kDotSound, KWO::StreamGroup::FX, 1.0F, false);
  // currentSpriteRenderer still refers to the previous dot here. Its blink has to end before
  // SetCurrentDotTapped makes it opaque, or the tween would go on changing its alpha.
  KillBlink();
  SetCurrentDotTapped();
  const engine::Vector3& at = dots[static_cast<std::size_t>(dotId)];
  dot->transform().set_position({at.x, at.y, DotZ});
  dot->transform().set_local_scale(scaleDot3);
  dot->set_active(true);
  renderer->color = engine::Color{1, 1, 1, 0};
  currentSpriteRenderer = renderer->ref_as<engine::SpriteRenderer>();
  currentSequence = engine::tw::fade(currentSpriteRenderer, 1.0F, BlinkDuration).loops(-1, engine::tw::LoopType::Yoyo);
  dotsObjects.push_back(currentSpriteRenderer);
  currentDotId = dotId;
  OnDotEnabled.raise();
}

void CookingCuttingController::NextDot() {
  // With three dots, presses on dots 0 and 1 enable 1 and 2, and the press on 2 calls Win.
  if (currentDotId + 1 < static_cast<int>(dots.size())) {
    EnableDot(currentDotId + 1);
  } else {
    Win();
  }
}

bool CookingCuttingController::CanDrawNextDot() const {
  if (currentDotId < 0 || currentDotId >= static_cast<int>(dots.size())) return false;
  const engine::Camera* camera = engine::Camera::main_camera();
  if (camera == nullptr) return false;
  const engine::Vector2 pointer = engine::input().pointer_position();
  const engine::Vector3 world = camera->screen_to_world({pointer.x, pointer.y, 0});
  const engine::Vector3& dot = dots[static_cast<std::size_t>(currentDotId)];
  // A dot at x = 2 accepts world x between 1.01 and 2.99, with both bounds excluded; y works the
  // same way.
  return dot.x - POSITION_OFFSET < world.x && world.x < dot.x + POSITION_OFFSET &&
         dot.y - POSITION_OFFSET < world.y && world.y < dot.y + POSITION_OFFSET;
}

void CookingCuttingController::Win() {
  // Set before the knife starts moving, so update takes no further presses during the animation.
  isEnded = true;
  if (!knife || dots.empty()) return;
  engine::tw::move(knife, dots.front(), KnifeMoveDuration).on_complete([self = ref_as<CookingCuttingController>()] {
    if (self) self->StartKnifePath();
  });
}

void CookingCuttingController::KillBlink() {
  if (currentSequence.is_active()) currentSequence.kill(false);
}

void CookingCuttingController::SetCurrentDotTapped() {
  if (!currentSpriteRenderer) return;
  Opaque(*currentSpriteRenderer);
  currentSpriteRenderer->transform().set_local_scale({1, 1, 1});
}

void CookingCuttingController::SetKnifeAnimation(const std::string& name, bool loop) {
  if (knifeAnimation && knifeAnimation->state()) knifeAnimation->state()->set_animation(0, name, loop);
}

void CookingCuttingController::StartKnifePath() {
  SetKnifeAnimation(knifeCutAnimation, true);
  // No further EnableDot marks the last dot as tapped, so its blink is ended here, before the fade
  // below works on the same alpha.
  KillBlink();
  if (currentSpriteRenderer) Opaque(*currentSpriteRenderer);
  for (const auto& dot : dotsObjects) {
    if (dot) engine::tw::fade(dot, 0.0F, FadeDuration);
  }
  cutSoundSource = KWO::AudioController::PlaySound(kCutSound, KWO::StreamGroup::FX, 1.0F, true);
  _pathIndex = 0;
  const auto self = ref_as<CookingCuttingController>();
  engine::tw::path(knife, _pathPoints, KnifePathDuration, engine::tw::PathType::Linear,
                   engine::tw::PathMode::SideScroller2D)
      .ease(engine::tw::Ease::Linear)
      .on_waypoint([self](int) {
        if (self) self->OnKnifeWaypoint();
      })
      .on_complete([self] {
        if (self) self->OnKnifePathEnd();
      });
}

// Turns the knife towards the segment from _pathIndex to the next point: going from x = 0 to x = 1
// passes true to FlipX, going from 1 to -1 passes false. At the last point no segment is left, so
// nothing changes and no activity is reported.
void CookingCuttingController::OnKnifeWaypoint() {
  if (_pathIndex + 1 >= static_cast<int>(_pathPoints.size()) || !knife) return;
  const auto index = static_cast<std::size_t>(_pathIndex);
  KWO::CustomExtensions::FlipX(*knife, _pathPoints[index + 1].x > _pathPoints[index].x);
  ++_pathIndex;
  Game::Scripts::Vorlo::PlayerActivity::OnPlayerActive();
}

void CookingCuttingController::OnKnifePathEnd() {
  cutSoundSource.Stop();
  if (lineRenderer) engine::tw::line_color(lineRenderer, kOutlineColor, kOutlineGone, FadeDuration);
  if (doughSpriteRenderer) engine::tw::fade(doughSpriteRenderer, 0.0F, FadeDuration);
  if (selectedDoughSpriteRenderer) engine::tw::fade(selectedDoughSpriteRenderer, 1.0F, FadeDuration);
  SetKnifeAnimation(knifeIdleAnimation, false);
  if (knife && knifeDefaultPosition) engine::tw::move(knife, knifeDefaultPosition->position(), KnifeMoveDuration);
  // The delay of 1 second outlasts the fade of 0.5, so the plain dough is already invisible when
  // its renderer goes off. OnCuttingComplete doesn't wait for either.
  engine::tw::delayed_call(
      PlainDoughOffDelay,
      [plain = doughSpriteRenderer] {
        if (plain) plain->set_enabled(false);
      },
      true);
  OnCuttingComplete.raise();
}

}  // namespace Forvantel::Assets::GameData::Scripts::Cooking::Cutting
