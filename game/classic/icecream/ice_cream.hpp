#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "game/classic/kit/talk_line.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "game/classic/kitchen_tools/kitchen_timer.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The smoothie and the ice lollies: kiwi, strawberry and banana blended in
// turn with sugar and poured layer by layer into three glasses and three
// lolly moulds; straws and sticks, the moulds into the freezer and its timer
// at 2:00; one frozen lolly tapped goes to the eating scene.
class IceCream : public engine::Script {
 public:
  enum Action {
    qiwi = 0,
    sugar = 1,
    mixing = 2,
    drop = 3,
    strawberry = 4,
    banana = 5,
    ducts = 6,
    sticks = 7,
    icebox = 8,
    timers = 9,
    icecreambox = 10,
    icecream = 11,
  };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<IceCream> Instance;
    bool ActiveTap = false;
    bool ActiveTalk = false;
    int Actions = qiwi;
  };
  static State& Statics();
  static engine::Ref<IceCream> Instance() { return Statics().Instance; }

  static constexpr int kReceptacles = 6;
  static constexpr int kFills = 18;
  static constexpr int kThree = 3;
  static constexpr int kDropsBehind = 351;
  static constexpr int kDropsInFront = 504;
  static constexpr float kFingerAfterClip = 5;

  // Scene references.
  engine::Ref<engine::Animator> _vimmsaAnimator;
  engine::Ref<engine::Animator> QiwiAnimator;
  engine::Ref<engine::Animator> OpenBleneder;
  engine::Ref<engine::Animator> SugarAnimator;
  engine::Ref<engine::Animator> StrawberryAnimator;
  engine::Ref<engine::Animator> BananaAnimator;
  engine::Ref<engine::Animator> IceBoxAnimator;
  engine::Ref<engine::SceneObject> QiwiInBlender;
  engine::Ref<engine::SceneObject> StrawberryInBlender;
  engine::Ref<engine::SceneObject> BananaInBlender;
  engine::Ref<engine::SceneObject> Plus;
  engine::Ref<engine::SceneObject> Minus;
  engine::Ref<engine::SceneObject> Enter;
  engine::Ref<engine::SceneObject> TimerIce;
  engine::Ref<engine::TextMesh> Minutes;
  engine::Ref<engine::TextMesh> Secund;
  engine::Ref<engine::TextMesh> Dot;
  std::vector<engine::Ref<engine::SceneObject>> glass;
  std::vector<engine::Ref<engine::SceneObject>> ducts_;
  std::vector<engine::Ref<engine::SceneObject>> stics;
  std::vector<engine::Ref<engine::SceneObject>> iceCream;

  // Run-time state.
  bool IsSortingMix = false;
  bool IsStics = false;
  bool IsDucts = false;
  bool IsIceBox = false;
  int glassNum = 0;
  int countMix = 0;
  bool isStartSound = true;
  int numberStartSound = 0;
  std::array<std::string, 4> _animationsNamesRandom{"vimmsa_interested", "vimmsa_interested_kake",
                                                    "vimmsa_help_pankake", "joy_vimmsa_spoon"};
  classic::KitchenTimer freezer{classic::kFreezerTimer};

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  KWO::Audio::PlayingSound VimmsaSay(std::string_view line);
  // One smoothie layer into the receptacle of the running fill count.
  void FillNextReceptacle();
  // The blender's drops go in front of the glasses or back behind them.
  void ToggleDrops(engine::SceneObject& blender);

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  bool ValidLists() const;
  void Opening();
  void Rows(int step, engine::SceneObject& tapped);
  void FingerNextAfter(const engine::Ref<engine::Animator>& animator, const char* clip);
  void TapKiwi(engine::SceneObject& tapped);
  void TapSugar();
  void TapBlender();
  void Pour();
  void TapFruit(engine::SceneObject& tapped, const engine::Ref<engine::Animator>& animator, const char* state);
  void FlyStraws();
  void FlySticks();
  void TapFreezer();
  void MouldsIn();
  void FreezerClosed();
  void TimerConfirmed();
  void Frozen();
  void OpenFrozenFreezer(engine::SceneObject& tapped);
  void HandOver(engine::SceneObject& lolly);

  classic::TalkLine talk_;
  classic::TouchStarts touches_;
  bool lists_valid_ = false;
  bool moulds_going_in_ = false;
};
