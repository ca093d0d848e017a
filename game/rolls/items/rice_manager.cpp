/*
 * Runs the plate of rice through saucing and stirring. start() collects the clumps and records the
 * colours and rotation that Init() later puts back, so it has to run first. update() then does one
 * of two jobs: with isActive set it brushes sauce onto the clumps at intervals, otherwise with
 * isRotate set it turns the rice. Stirring is either driven step by step through MixingHardMode()
 * or handed to tweens by StartMixing(), and StopMixing() ends the turning and stops the clumps.
 */
#include "game/rolls/items/rice_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/rice_item.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace {

constexpr float kMixTimeShare = 0.5F;
constexpr float kMixTimeExtra = 1;

// Blends from white to the given colour with alpha held at 1: progress 0 gives white, 1 gives
// `to`, and 0.5 turns a channel of 0.6 into 0.8.
engine::Color Toward(engine::Color to, float progress) {
  return {1 - (1 - to.r) * progress, 1 - (1 - to.g) * progress, 1 - (1 - to.b) * progress, 1};
}

}  // namespace

engine::Ref<RiceManager> RiceManager::Instance() { return engine::Engine::current().module_state<State>().Instance; }

void RiceManager::start() {
  object().engine().module_state<State>().Instance = ref_as<RiceManager>();
  m_AllRice.clear();
  for (engine::SceneObject* clump : object().engine().find_all_with_tag("Rice")) {
    if (RiceItem* item = clump->get_component<RiceItem>()) m_AllRice.push_back(KWO::RefTo(item));
  }
  m_AlfaArray.clear();
  // With radius 0.3 entry 0 is 0, entry 30 is 1 and entry 100 about 1.83; the table keeps the
  // radius held when start() runs.
  for (int i = 0; i < m_Count; ++i) m_AlfaArray.push_back(std::sqrt(static_cast<float>(i) * kAlphaStep / radius));
  m_BigRiceRotation = m_BigRice->transform().rotation();
  m_StartSauceColor = m_Sauce->color;
  m_StartSmallSauceColor = m_SmallSauce->color;
  m_StartBigRiceColor = m_BigRice->color;
}

float RiceManager::GetAlfa(float distance) const {
  // A distance of 0.3 with 101 entries gives 30.3 and so entry 30; the clamp keeps distances of 1
  // and beyond on the last entry.
  const int index = std::clamp(static_cast<int>(distance * static_cast<float>(m_Count)), 0, m_Count - 1);
  return Rolls::At(m_AlfaArray, index);
}

void RiceManager::update() {
  if (isActive) {
    timer += object().engine().time().delta_time();
    // Returning here also skips the turning below, so update() does not rotate the rice while the
    // brush is on.
    if (timer < kBrushInterval) return;
    const engine::Vector3 at = target->position();
    pos = {at.x, at.y};
    timer = 0;
    for (const engine::Ref<RiceItem>& clump : m_AllRice) clump->Painting(pos.x, pos.y, radius);
    return;
  }
  if (!isRotate) return;
  rotation = {0, 0, m_BigRice->transform().euler_angles().z + speed};
  m_BigRice->transform().set_euler_angles(rotation);
}

void RiceManager::InitMixingHardMode(engine::Ref<engine::Transform> tip) {
  for (const engine::Ref<RiceItem>& clump : m_AllRice) clump->Init(tip, *platePos);
}

void RiceManager::MixingHardMode(float progress) {
  isRotate = true;
  const float a = 1 - progress;
  m_Sauce->color = {a, a, a, a};
  m_SmallSauce->color = {a, a, a, a};
  m_BigRice->color = Toward(brown, progress);
  for (const engine::Ref<RiceItem>& clump : m_AllRice) clump->Move(progress);
}

void RiceManager::StopMixing() {
  if (!isRotate) return;
  isRotate = false;
  for (const engine::Ref<RiceItem>& clump : m_AllRice) clump->StopMove();
}

void RiceManager::StartMixing(engine::Ref<engine::Transform> mixTarget, float time) {
  isRotate = true;
  // The fade is half the stirring time plus a second: a time of 4 gives 3 seconds.
  const float fade = time * kMixTimeShare + kMixTimeExtra;
  Rolls::Tagged(engine::tw::color(m_Sauce, {0, 0, 0, 0}, fade));
  Rolls::Tagged(engine::tw::color(m_SmallSauce, {0, 0, 0, 0}, fade));
  Rolls::Tagged(engine::tw::color(m_BigRice, brown, fade));
  for (const engine::Ref<RiceItem>& clump : m_AllRice) clump->StartMove(mixTarget, time);
}

void RiceManager::Activate() {
  isActive = true;
  timer = 0;
}

engine::Coroutine RiceManager::Paint() {
  co_yield engine::wait_seconds(kPaintWait);
  isActive = true;
}

void RiceManager::Init() {
  for (const engine::Ref<RiceItem>& clump : m_AllRice) clump->Init();
  m_BigRice->color = m_StartBigRiceColor;
  m_Sauce->color = m_StartSauceColor;
  m_SmallSauce->color = m_StartSmallSauceColor;
  m_BigRice->transform().set_rotation(m_BigRiceRotation);
}
