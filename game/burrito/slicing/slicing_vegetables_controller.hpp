#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/enum_table.hpp"
#include "game/burrito/scene/sprite_list.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/shell/tutorials/tutorial_handler.hpp"
#include "service/core/events/safe_event.hpp"
#include "tween/tw.hpp"

namespace Cooking {

enum class Vegetables : std::int32_t { OrangePepper = 0, RedPepper = 1, YellowPepper = 2, Tomatoes = 3 };
ENGINE_ENUM_TABLE(Vegetables, {Vegetables::OrangePepper, "OrangePepper"}, {Vegetables::RedPepper, "RedPepper"},
                  {Vegetables::YellowPepper, "YellowPepper"}, {Vegetables::Tomatoes, "Tomatoes"})

class VegetableScript;

// The vegetable slicing scene: releases the whole vegetables one turn at a
// time, has the father cut the one brought to the board, sends the scene's
// pieces flying onto the plate and raises that vegetable's pile; after five
// turns it stores the progress and returns to the hub.
class SlicingVegetablesController : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<SlicingVegetablesController> Instance;
    KWO::SafeEvent<void()> ActivateVegetables;
    KWO::SafeEvent<void()> DisableVegetables;
    KWO::SafeEvent<void(engine::Vector2, const Sprites&)> OnMoveSlicingParts;
  };
  static engine::Ref<SlicingVegetablesController> Instance();
  static KWO::SafeEvent<void()>& ActivateVegetables();
  static KWO::SafeEvent<void()>& DisableVegetables();
  static KWO::SafeEvent<void(engine::Vector2, const Sprites&)>& OnMoveSlicingParts();

  Skeleton _father;
  Skeleton _gubbo;
  engine::Ref<engine::Renderer> _fatherKnife;
  engine::Ref<engine::Transform> m_PlateTargetPosition;
  engine::Ref<engine::Transform> m_BoardPostition;
  engine::Ref<engine::Transform> m_KnifePostition;
  std::vector<engine::Ref<engine::ParticleSystem>> m_SlicingParticleSystem;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_SlicingVegetable;
  engine::Ref<engine::Transform> m_TopPosition;
  engine::Ref<KWO::HelpFingerController> fingerController;
  engine::Ref<KWO::TutorialHandler> _tutorialHandler;

  engine::Ref<VegetableScript> m_CurrentVegetable;
  int m_CountVegetables = 0;
  int m_CountPart = 0;
  float time = 0.3F;
  bool isFirstSlice = true;
  engine::tw::Tween _tweenSound;

  void start() override;
  void on_disable() override { _tweenSound.kill(); }

  // Shows the pile just cut and finishes after five, else releases the next.
  void Activate();
  void StartScene() { Activate(); }
  // No vegetable is tappable; the first time the hints stop for good.
  void Disable();
  void StartSlicing();
  void StartKnifePart(const engine::Ref<VegetableScript>& vegetable);
  // One flying piece has landed.
  void AddPart();
  engine::Vector2 GetPlatePosition() const;
  engine::Vector2 GetBoardPosition() const;
  engine::Vector2 GetKnifePosition() const;
  float SayAndAnimate(std::string_view phrase);

 private:
  void ShowSlicingVegetable();
  int PileOf(Vegetables type) const;
  void WithParticles(Vegetables type, bool play);
};

}  // namespace Cooking
