#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Engine;
class SceneObject;
}

// Receives the animation events of the classic kitchen's clips: effect
// sounds and the dough levels' add-more prompts. The clips name these
// methods exactly; each scene group's events live in its own source file.
class EventSoundController : public engine::Component {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    bool IsAddFurther = true;
    bool IsAddFurtherShugar = true;
    int countegs = 0;
    bool IsEgsAll = false;
  };
  static State& Statics();

  bool mixdis = true;
  bool IsEndFlour = true;

  void awake() override;

  // Effect events.
  void egg01();
  void egg02();
  void salt();
  void shugar();
  void whitepowder();
  void oil();
  void milk();
  void cocoa();
  void lime();
  void soda();
  void mixer();
  void form();
  void owen();
  void dough();
  void boilin_oil_loop();

  // The dough levels' prompts: once per level each.
  void andFurtherwhitepowder();
  void andFurtherShugar();

  // The older jam stove's and canning scene's steps.
  void SugarInBowl();
  void WaterGlass();
  void WaterInJag();
  void WaterInBowl();
  void WaterBowlSize();
  void JamInBankSize();
  void JamInBankSizeEnd();
  // The sponge-cake scenes' events (each does nothing without its scene's controller).
  void ActiveTap();
  void EndEgsBiscuit();
  void DropSugar();
  void PenaBiscuit();
  void EndSugar();
  void EndMixer();
  void EndSalt();
  void flourBiscuit();
  void Soda();
  void EndSoda();
  void EndLime();
  void EndUpgradeMixer();
  void DoughMix();
  void EndMixing();
  void IceBoxCloseDoor();
  void DoughMachineStart();
  void DoughMachineEnd();
  void Forms();
  void Testomiska();
  void FoermsEnd();
  void bisc1();
  void EndOven();

  // The eclair scene's events (each does nothing without its controller).
  void WaterEnd();
  void Glass();
  void PanStart();
  void GlassEnd();
  void SlicerEnd();
  void SaltEnd();
  void Flour();
  void FlourEnd();
  void Egs();
  void EndEgs();
  void EndMixProtein();
  void DoughEkler1();
  void DoughEkler2();
  void DoughEkler3();
  void EndSuringe();
  void OvenTrayEnd();
  void CloseDoor();
  void Pena();
  void Pena1();
  void Pena2();

  // The smoothie scene's events.
  void VisibleQiwiBlender();
  void VisibleStrawberryBlender();
  void VisibleBananaBlender();
  void EndSugarIceCream();
  void EndBlender();
  void EndPour();
  void qiwiGlassScale();
  void sortingdrop();

  // The eclair decoration's event.
  void EndGlaze();

 private:
  void SayAddMore(bool& still_to_say);
  void ShowFruitInBlender(engine::SceneObject* fruit);
};
