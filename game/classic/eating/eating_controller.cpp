/*
 * Runs the eating scene: a mascot walks in, takes the dish chosen by a static flag, eats it in
 * shrinking bites, and the map scene follows. awake claims the objects carried over from the last
 * scene and shows a copy on the plate, and start begins the walk. The walk's end leads to eating,
 * and the end of the eating animation leads to EndLevel. Jam has no carried dish and takes its own
 * branch throughout. created_, no_dish_ and ended_ guard the callbacks, and FinishEating resets
 * the flags on each way out.
 */
#include "game/classic/eating/eating_controller.hpp"

#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "skeleton/animation_state.hpp"
#include "tween/tw.hpp"

namespace {

using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector3;
using State = EatingController::State;

constexpr Vector3 kMascotStart{0, -89, 0};
constexpr Vector3 kCopyAt{-0.2F, 0.25F, 0};
constexpr Vector3 kWalkTo{241.2F, -68.1F, 0};
constexpr Vector3 kStandAt{241.2F, -50.5F, 0};
constexpr Vector3 kInHand{0.2F, 0.05F, 0};
constexpr float kWalkSeconds = 3;
constexpr float kTakeDelay = 0.6F;
constexpr float kBiteRate = 0.2F;
constexpr float kBiteShrink = 0.7F;
constexpr float kEatenBelow = 0.4F;
constexpr int kRaisedOrders = 50;

bool AnyDish(const State& s) {
  return s.torts || s.keks || s.blin || s.egs || s.ekler || s.biscuit || s.iceCream || s.jam;
}

// Pancakes and eggs come as a single object, and jam brings none, so these five alone need the
// "DontDestroyFull" one.
bool NeedsWholeDish(const State& s) { return s.torts || s.keks || s.ekler || s.biscuit || s.iceCream; }

// Leaves jam out; SetChoice and FinishEating clear it themselves.
void ClearDishFlags(State& s) {
  s.ekler = s.biscuit = s.iceCream = s.torts = s.keks = s.blin = s.egs = false;
}

// Every sprite in the object's active hierarchy, its root included.
std::vector<SpriteRenderer*> ActiveSprites(const SceneObject& object) {
  return object.get_components_in_children<SpriteRenderer>(false);
}

void RaiseSprites(const SceneObject& object, int by) {
  for (auto* sprite : ActiveSprites(object)) sprite->sorting_order += by;
}

void SetRootSpriteOrder(const SceneObject& object, int order) {
  if (auto* sprite = object.get_component<SpriteRenderer>()) sprite->sorting_order = order;
}

// A type missing from the registry is reported as "GameObject", whatever T is.
template <class T>
std::string DeclaredTypeName() {
  const auto* info = engine::TypeRegistry::instance().find(std::type_index(typeid(T)));
  return info ? info->short_name : std::string("GameObject");
}

void Pose(SceneObject& object, Vector3 scale, float z_angle) {
  object.transform().set_local_scale(scale);
  object.transform().set_local_euler_angles({0, 0, z_angle});
}

}  // namespace

State& EatingController::Statics() { return engine::Engine::current().module_state<State>(); }


// Clears all eight flags and sets one. The array's order must follow the numeric values of Choice:
// 0 sets torts and 7 sets jam.
void EatingController::SetChoice(Choice newChoice) {
  auto& s = Statics();
  ClearDishFlags(s);
  s.jam = false;
  bool* flags[] = {&s.torts, &s.keks, &s.blin, &s.egs, &s.ekler, &s.biscuit, &s.iceCream, &s.jam};
  *flags[static_cast<int>(newChoice)] = true;
}

// Throws if the mascot or its skeleton is not usable. awake calls it first, so after a throw
// created_ stays false and the other callbacks return early.
void EatingController::RequireMascot() const {
  const auto missing = [](const std::string& type, const char* field) {
    throw engine::InvalidOperationError("EatingController. private " + type + " " + field +
                                        ": assign the mascot's skeleton object to the component.");
  };
  if (!_gubboSkeleton) missing(DeclaredTypeName<SceneObject>(), "_gubboSkeleton");
  if (!_skeletonAnimation) missing(DeclaredTypeName<engine::skeleton::SkeletonAnimation>(), "_skeletonAnimation");
  // The skeleton builds its state lazily; the walk starts before its first pass.
  _skeletonAnimation->initialize();
  if (!_skeletonAnimation->valid()) missing(DeclaredTypeName<engine::skeleton::SkeletonAnimation>(), "_skeletonAnimation");
}

void EatingController::awake() {
  RequireMascot();
  _gubboSkeleton->transform().set_local_position(kMascotStart);
  auto& s = Statics();
  s.Instance = ref_as<EatingController>();
  // Jam skips TakeCarriedDish, as it has nothing to take. On failure the flags are reset, carried
  // objects are left alone, and no_dish_ makes update go to the map.
  if (!AnyDish(s) || (!s.jam && !TakeCarriedDish())) {
    engine::log_warning(kNoDishWarning);
    no_dish_ = true;
    FinishEating(false);
    created_ = true;
    return;
  }
  PlaceByFlag();
  if (s.jam) {
    classic::HideNamed("plate_in");
  } else {
    DontDest->transform().set_parent(&tort->transform());
  }
  created_ = true;
}

// Finds the carried objects and puts a copy of the dish on the plate. All checks come before the
// first change, so a false result leaves the scene as it was.
bool EatingController::TakeCarriedDish() {
  auto& engine = engine::Engine::current();
  auto* carried = engine.find_with_tag("DontDestroy");
  auto* whole = engine.find_with_tag("DontDestroyFull");
  if (!carried || (NeedsWholeDish(Statics()) && !whole) || !tortInTarelka || !tort) return false;
  // Renamed before copying, because ShowFoodInHand later looks for the copy as "DontDest(Clone)".
  carried->set_name("DontDest");
  DontDest = carried->ref();
  if (whole) FullDontDest = whole->ref();
  auto& copy = engine::instantiate(*carried, kCopyAt, engine::Quaternion::identity());
  Instans = copy.ref();
  copy.transform().set_parent(&tortInTarelka->transform());
  // The copy is made first, so it stays active while the original waits hidden to be put in the
  // mascot's hand.
  carried->set_active(false);
  copy.transform().set_local_position({0, 0, 0});
  return true;
}

void EatingController::PlaceWholeDish(Vector3 scale, Vector3 position, float z_angle) {
  if (!FullDontDest) return;
  Pose(*FullDontDest, scale, z_angle);
  FullDontDest->transform().set_position(position);
  RaiseSprites(*FullDontDest, kRaisedOrders);
}

void EatingController::PlaceByFlag() {
  const auto& s = Statics();
  // Only jam can get here without a copy; for other dishes awake has already required
  // TakeCarriedDish to succeed.
  if (s.jam && !Instans) return;
  auto& copy = *Instans;
  if (s.torts) {
    Pose(copy, {1, 1, 1}, 0);
    SetRootSpriteOrder(copy, 48);
    SetRootSpriteOrder(*DontDest, 53);
    classic::DestroyNamed("2");
    PlaceWholeDish({0.2F, 0.2F, 0}, {-0.65F, -0.437F, 0}, 0);
  } else if (s.keks) {
    Pose(copy, {3.44F, 3.44F, 0}, 0);
    copy.transform().set_local_position({-0.17F, 0.06F, 0});
    classic::HideNamed("plate_in");
    classic::DestroyNamed("к 1 (1)");
    PlaceWholeDish({0.2904704F, 0.2904704F, 0}, {-0.113F, -0.567F, 0}, 0);
  } else if (s.ekler || s.biscuit) {
    // Éclair and biscuit share this branch and differ only in the scale of the copy.
    const Vector3 scale = s.ekler ? Vector3{0.5F, 0.5F, 0.4549635F} : Vector3{0.5922087F, 0.5764852F, 0.4549635F};
    Pose(copy, scale, 22.12F);
    copy.transform().set_local_position({-1.302F, -0.264F, 0});
    classic::HideNamed("plate_in");
    PlaceWholeDish({0.05F, 0.05F, 0.4549635F}, {-0.438F, -0.586F, 0}, 0);
    RaiseSprites(copy, kRaisedOrders);
  } else if (s.iceCream) {
    Pose(copy, {1.678662F, 1.703782F, 0.4549635F}, 267.1895F);
    copy.transform().set_local_position({-1.23F, -0.02F, 0});
    PlaceWholeDish({0.08693672F, 0.0869367F, 0.4549635F}, {-1.162F, -1.037F, 0}, 26.57F);
    RaiseSprites(copy, kRaisedOrders);
  } else if (s.blin) {
    Pose(copy, {1, 1, 1}, 0);
  } else if (s.egs) {
    Pose(copy, {1.2F, 1.2F, 3}, 70);
    for (auto* sprite : ActiveSprites(copy)) sprite->sorting_order = 48;
    // After every sprite is set to 48, the root goes to 47 so that it draws behind its children.
    SetRootSpriteOrder(copy, 47);
  }
}

void EatingController::start() {
  if (!created_ || no_dish_) return;
  _skeletonAnimation->state()->set_animation(0, "walk", true);
  const auto& s = Statics();
  if (s.blin && Instans) {
    for (const char* name : {"блин21", "блин22", "блин1"}) {
      if (auto* child = Instans->transform().find(name)) {
        if (auto* sprite = child->object().get_component<SpriteRenderer>()) sprite->sorting_order = 46;
      }
    }
  }
  // The tween can outlast the component, so its callback holds a reference and tests it, and also
  // ended_, before going on.
  auto alive = ref_as<EatingController>();
  engine::tw::local_move(_gubboSkeleton->transform().ref_as<engine::Transform>(), kWalkTo, kWalkSeconds)
      .on_complete([alive] {
        if (alive && !alive->ended_) alive->EndOfWalk();
      });
  if (!s.jam) classic::HideNamed("банка (1)");
}

// Acts only when awake found no dish, and then once: it leaves for the map.
void EatingController::update() {
  if (!created_ || !no_dish_ || ended_) return;
  ended_ = true;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map);
}

void EatingController::EndOfWalk() {
  if (followClamp) followClamp->IsFollow = false;
  // Same x as the end of the walk but 17.6 units higher, set in one go for the eating pose.
  _gubboSkeleton->transform().set_local_position(kStandAt);
  // Has to come before GubboTakeFoodAndEat, which applies _storedScale to the dish in hand.
  StoreScaleByFlag();
  if (Statics().jam) {
    EatJam();
  } else {
    GubboTakeFoodAndEat("eating_cake2");
  }
}

void EatingController::StoreScaleByFlag() {
  const auto& s = Statics();
  if (s.torts) {
    _storedScale = {0.5F, 0.5F, 1};
  } else if (s.keks) {
    _storedScale = {1.44F, 1.44F, 1.44F};
  } else if (s.blin) {
    _storedScale = {0.5F, 0.5F, 0.5F};
  } else if (s.egs) {
    _storedScale = {0.5F, 0.5F, 0.5F};
    if (DontDest) SetRootSpriteOrder(*DontDest, 46);
  } else if (s.ekler) {
    _storedScale = {0.4F, 0.4F, 0.4F};
  } else if (s.biscuit) {
    _storedScale = {0.5F, 0.5F, 0.5F};
  } else if (s.iceCream && DontDest) {
    // Ice cream gets a rotation here and leaves _storedScale as it was.
    DontDest->transform().set_local_euler_angles({0, 0, 310});
  }
}

// Plays the animation without looping and ends the level when it completes. The handler is bound
// to the component's life token; with no track entry, nothing is attached.
void EatingController::PlayOnce(const char* animation) {
  auto entry = _skeletonAnimation->state()->set_animation(0, animation, false);
  if (!entry) return;
  entry->complete.add(engine::Delegate<void(engine::skeleton::TrackEntry&)>::bind(
      life_token(), [this](engine::skeleton::TrackEntry&) { EndLevel(); }, this));
}

void EatingController::EatJam() {
  KWO::AudioController::PlaySound("eat_03", KWO::StreamGroup::FX);
  if (_innerJam) {
    if (auto* animator = _innerJam->get_component<engine::Animator>()) animator->set_enabled(true);
  }
  PlayOnce("eating_soupFish2");
}

// Hangs the original dish on a new holder that follows the bone "P1". The dish is still inactive
// at this point: showing it and the first bite are both set for 0.6 s later, with a further bite
// each 0.2 s.
void EatingController::GubboTakeFoodAndEat(const std::string& animationName) {
  if (!created_ || ended_ || !DontDest) return;
  auto& holder = engine::Engine::current().create_object("DishHolder", &_gubboSkeleton->transform());
  holder.transform().set_local_scale({1, 1, 1});
  DontDest->transform().set_parent(&holder.transform(), false);
  // Position and scale are set after the change of parent, so they are relative to the holder.
  DontDest->transform().set_local_position(kInHand);
  DontDest->transform().set_local_scale(_storedScale);
  auto& follower = holder.add_component<engine::skeleton::BoneFollower>();
  follower.skeleton = _skeletonAnimation;
  follower.bone_name = "P1";
  invoke("ShowFoodInHand", kTakeDelay);
  PlayOnce(animationName.c_str());
  invoke_repeating("DecreaseFood", kTakeDelay, kBiteRate);
}

void EatingController::ShowFoodInHand() {
  if (!created_) return;
  // The copy on the plate goes as the original appears, so the dish seems to move into the hand.
  classic::HideNamed("DontDest(Clone)");
  if (DontDest) DontDest->set_active(true);
}

void EatingController::DecreaseFood() {
  if (!created_ || !DontDest) return;
  KWO::AudioController::Release(KWO::StreamGroup::FX);
  const int bite = engine::Engine::current().random().range(1, 3);
  KWO::AudioController::PlaySound("eat_0" + std::to_string(bite), KWO::StreamGroup::FX);
  auto& transform = DontDest->transform();
  transform.set_local_scale(transform.local_scale() * kBiteShrink);
  // Each bite leaves 0.7 of the size: 0.7, 0.49, then 0.343, which is under 0.4, so the third bite
  // hides the dish and stops the repeat. With a stored scale of 0.5 the limit is 0.2.
  if (transform.local_scale().x <= kEatenBelow * _storedScale.x) {
    DontDest->set_active(false);
    cancel_invoke("DecreaseFood");
  }
}

// Removes only the copy; the original in the hand is left to DestroyCarried.
void EatingController::DestroyCake() {
  if (!created_ || Statics().jam || !Instans) return;
  engine::Engine::current().destroy(*Instans);
}

void EatingController::EndLevel() {
  if (!created_ || ended_) return;
  // Set at once, since both the animation's end and CakeController can call this.
  ended_ = true;
  // Read before FinishEating, which clears the flag.
  const bool jam = Statics().jam;
  if (jam) {
    if (_innerJam) _innerJam->set_active(false);
    _skeletonAnimation->state()->set_animation(0, "Idle_idel", false);
    KWO::AudioController::PlaySound("qz-163", KWO::StreamGroup::FX);
    // Jam goes to the map only after its closing line, timed without the time scale. Routines are
    // not stopped in this branch, as this wait is still pending.
    classic::LaterUnscaled(*this, classic::ClipLength("qz-163"),
                           [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map); });
  } else {
    KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map);
    stop_all_routines();
  }
  FinishEating(!jam);
}

// Covers a scene left early as well as a normal end. After EndLevel it runs FinishEating again,
// and references that are empty by then are skipped.
void EatingController::on_disable() {
  if (!created_) return;
  stop_all_routines();
  FinishEating(!Statics().jam && !no_dish_);
}

// Resets what the next visit would otherwise inherit. destroy_carried is false for jam and for a
// missing dish.
void EatingController::FinishEating(bool destroy_carried) {
  auto& s = Statics();
  ClearDishFlags(s);
  if (destroy_carried) DestroyCarried();
  s.jam = false;
  s.IsEating = true;
}

void EatingController::DestroyCarried() {
  auto& engine = engine::Engine::current();
  SceneObject* emptied_root = nullptr;
  if (FullDontDest) {
    auto& root = FullDontDest->transform().root();
    // A root whose only child is the whole dish would be left behind empty, so it goes too. It has
    // to be found before the dish is destroyed; a dish that is its own root, or a root with two or
    // more children, adds nothing.
    if (&root != &FullDontDest->transform() && root.child_count() == 1) emptied_root = &root.object();
  }
  for (auto* carried : {DontDest.get(), FullDontDest.get(), Instans.get()}) {
    if (carried) engine.destroy(*carried);
  }
  if (emptied_root) engine.destroy(*emptied_root);
}
