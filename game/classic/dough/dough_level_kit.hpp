#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/dough/dough_colour_blend.hpp"
#include "game/classic/kit/mascot_idle.hpp"
#include "service/content/audio/playing_sound.hpp"

namespace engine {
class SceneObject;
}

// The machinery the dough-mixing levels share: the mascot's lines and idle
// animations, taps on the ingredients by 3D ray cast and tag, step waits on
// animator states, missed-tap reports, pours started by one press, the whisk,
// splashes with their drops and the sponge that wipes them. A level gives its
// step table, its line table and its per-frame order.
class DoughLevelKit : public engine::Script {
 public:
  // What a completed tap step does after its wait.
  // Custom: the level's own follow-up (`CustomFollowUp`).
  enum class FollowUp { StepEnd, AllowPour, Split, Custom };

  // A step the child completes with a tap on an ingredient.
  struct TapStep {
    int step;
    // Tag or name of the object to press; null for a step without a tap that waits like one.
    const char* tag;
    // (animator field of the level, state) pairs played by the tap.
    std::vector<std::pair<const engine::Ref<engine::Animator>*, const char*>> plays;
    const engine::Ref<engine::Animator>* waitOn;
    // The wait is this many times `timeanim` (0: the follow-up comes right after the lead-in).
    float waitFactor;
    FollowUp followUp;
    // Line said by the follow-up (may be null); it waits the old step's line.
    const char* closingLine;
    bool setsArrowTimer;
    // Names of objects destroyed by the tap (may be null).
    const char* destroys;
  };

  static constexpr float kWaitLeadIn = 0.1F;
  static constexpr float kStepEndWait = 1.1F;
  static constexpr float kMissQuiet = 4;
  static constexpr float kWhiskSeconds = 5;
  static constexpr float kWipeReach = 1.0F;
  static constexpr float kWipeStep = 0.1F;
  static constexpr float kEndDelay = 2;
  static constexpr std::size_t kDrops = 3;

  // Scene references.
  engine::Ref<engine::Animator> vimsaAnim;
  engine::Ref<engine::Animator> testonalivat;
  engine::Ref<engine::Animator> mloshka;
  engine::Ref<engine::Animator> brizg;
  engine::Ref<engine::Animator> cam;
  engine::Ref<engine::SceneObject> testo;
  engine::Color aColor = engine::Color::white();
  engine::Ref<engine::SceneObject> gubka;
  engine::Ref<engine::AudioSource> gubkaAudio;
  // The whisk's sound; without one the looping "mixit" handler plays.
  engine::Ref<engine::AudioSource> loshkaAudio;
  std::vector<engine::Ref<engine::SpriteRenderer>> kapli;
  std::vector<engine::Ref<engine::SceneObject>> DestroyEnd;
  engine::Ref<engine::SpriteRenderer> mloshkaSprite;

  // Run-time state.
  bool razrnashatie = true;
  bool deymuka = true;
  bool activeacceler = false;
  bool down = false;
  float timanimat = 0;
  bool naklon = true;
  float timeswipe = 0;
  float kap = 0;
  bool brizgblock = false;
  bool activepodskazka = true;
  engine::Ref<engine::Animator> nameanim;
  float timeanim = 0;
  bool active = false;
  MascotIdle idle;
  bool soundmesh = false;
  bool soundkap = true;
  bool gubkasound = false;
  bool isActive = false;
  bool isDraggingSponge = false;
  engine::Vector3 startPos;
  bool isGameEnded = false;
  KWO::Audio::PlayingSound spoonMixSound;

  void awake() override;
  void fixed_update() override;

 protected:
  // The level's step counter and hint flags (statics of the level).
  virtual int& Step() = 0;
  virtual bool& ArrowTimer() = 0;
  virtual bool& Missed() = 0;
  // The line whose length WaitSound waits for a step value, or null.
  virtual const char* WaitLine(int step) const = 0;
  virtual const std::vector<TapStep>& TapSteps() const = 0;
  // Puts the level's ingredient animators in their idle states.
  virtual void IdleIngredients() = 0;
  // A split step's first wait and what plays after it and at its end (before the joy).
  virtual float SplitSeconds(int /*step*/) const { return 0; }
  virtual void SplitMiddle(int /*step*/) {}
  virtual void SplitEnd(int /*step*/) {}
  // The line said the first time the sponge shows.
  virtual const char* SpongeLine() const { return "qz-57"; }
  // All drops are wiped: the switch to the next scene.
  virtual void DropsWiped();
  // A step's end, just before the counter moves on.
  virtual void BeforeStepAdvance() {}
  // A stroke of the whisk starts (true) or holds still or ends (false).
  virtual void StrokeSound(bool stroking);
  // A tap step's animations just started.
  virtual void StepTapped(int /*step*/) {}
  // A step's own follow-up (FollowUp::Custom).
  virtual void CustomFollowUp(int /*step*/) {}
  // Seconds from a step end's joy to its closing line.
  virtual float ClosingLineDelay() const { return 0; }
  // After WaitSound's wait for a step value and its "idle".
  virtual void AfterLineWait(int /*step*/) {}
  // The press's object is the bowl a splash comes out of.
  virtual bool SplashHits(const engine::SceneObject& hit) const;
  // Released, the sponge glides back to where it started.
  virtual bool SpongeReturns() const { return true; }

  // Kit parts, for the level's start and per-frame order.
  void StartKit(const char* first_line);
  void Say(const char* line);
  void IdleRule();
  void HandleTaps();
  void Sponge();
  void Whisk();
  void Splash();
  void StartPourOnPress();
  void EndPour();
  void PlayStep(const TapStep& step);
  // The step animation wait on `animator` for the current step.
  void WaitOn(const engine::Ref<engine::Animator>& animator);
  void StartStepEnd();
  bool Paused() const;

 private:
  engine::Coroutine WaitSound();
  engine::Coroutine Wait(bool splash);
  engine::Coroutine Waitvimmsa();
  engine::Coroutine PodskazEnumerator();
  void ReportMiss();
  void StepFollowUp(int step);
  void SplashFollowUp();
  const TapStep* StepFor(int step) const;
  void ShowSponge();
  void DragSponge();
  void WipeDrops();
  bool AllDropsHidden() const;
  void EndGame();
  void StopWhisk();
  void FinishStep(int step);

  bool sponge_shown_ = false;
  bool stroking_ = false;
};
