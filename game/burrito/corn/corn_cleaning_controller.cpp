#include "game/burrito/corn/corn_cleaning_controller.hpp"

#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/finger_manager.hpp"

namespace {

constexpr float kLineGap = 0.2F;
constexpr float kSecondLineDelay = 0.1F;

}  // namespace

// A run that has not been to a scene with fingers has no finger template yet:
// the swipe hint needs one.
void CornCleaningController::start() {
  if (!KWO::FingerManager::StateOf().fingerPrefab) KWO::FingerManager::Init();
  const auto line = KWO::AudioController::PlaySound("br-qz-115", KWO::StreamGroup::FX, 1, false);
  _tweenSound = Cooking::After(*this, line.TimeLeft() + kLineGap, [this] {
    _tweenSound = Cooking::After(*this, kSecondLineDelay,
                                 [] { KWO::AudioController::PlaySound("br-qz-117", KWO::StreamGroup::FX); });
    if (m_Corn) m_Corn->Activate();
  });
}
