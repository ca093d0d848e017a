#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/scene/sprite_list.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "service/core/events/safe_event.hpp"
#include "tween/tw.hpp"

namespace Cooking {

class KnifeScript;
class MeatScript;
class TimerController;

// The meat frying scene: the meat is brought to the board and cut, the raw
// pieces are tapped into the pan one by one, and the full pan hands over to
// the hob's timer.
class CookingMeatController : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<CookingMeatController> Instance;
    KWO::SafeEvent<void(const Sprites&)> ActivateMeatPart;
    KWO::SafeEvent<void()> OnActivateRawMeat;
  };
  static engine::Ref<CookingMeatController> Instance();
  // The cut is done: every raw piece shows one of the sprites.
  static KWO::SafeEvent<void(const Sprites&)>& ActivateMeatPart();
  static KWO::SafeEvent<void()>& OnActivateRawMeat();

  engine::Ref<MeatScript> m_Meat;
  engine::Ref<KnifeScript> m_Knife;
  std::vector<engine::Ref<engine::Transform>> m_FryingPanMeatPositions;
  Sprites m_RawMeatSprites;
  engine::Ref<TimerController> m_TimerController;
  engine::Ref<engine::ParticleSystem> m_MeatParticleSystem;
  engine::Ref<KWO::HelpFingerController> fingerController;
  std::vector<int> m_PositionIndexes;
  int m_CountMeatPart = 0;
  engine::tw::Tween _tweenSound;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

  // The opening: two lines, then the meat is armed with the finger on it.
  void Activate();
  void Activate1();
  // The knife is on the board.
  void StartSlicing();
  engine::Vector3 GetRandomFryingPanPosition();
  // A piece has landed in the pan; the last one starts the timer part.
  void Add();
  std::shared_ptr<engine::Sprite> GetRandomSprite();
  void MoveKnife();
  int CountMeatPart() const { return m_CountMeatPart; }

 private:
  void ShowFinger(int target);
  void HideFinger();
  void RestartParticles(bool play);
};

}  // namespace Cooking
