#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

// The canning scene's jars, caps and the spoon that fills the jars.
namespace JamRecipe::Canning {

// An empty jar; its index (0 to 3) chooses the spoon's clip.
class Jar : public engine::Script {
 public:
  static constexpr const char* jamSize = "jamSize";
  static constexpr int kJars = 4;

  int index = 0;
  bool isEmpty = true;
  std::string sortingLayer;
  engine::Ref<engine::Animator> jam;
  engine::Ref<engine::BoxCollider2D> bc2d;

  void awake() override;
  bool HasValidIndex() const { return index >= 0 && index < kJars; }
  float AddJam();
};

// A cap that closes onto its jar.
class Cap : public engine::Script {
 public:
  static constexpr const char* upBank = "upBank";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider2D> bc2d;
  bool onJar = false;

  void awake() override;
  float CloseJar();
};

// The ladle: takes a jar's depth, pours its clip and fills the jar on the clip's event.
class Spoon : public engine::Script {
 public:
  static constexpr std::size_t kLayeredRenderers = 3;

  std::vector<engine::Ref<engine::SpriteRenderer>> sr;
  engine::Ref<engine::Animator> animator;
  bool next = false;
  std::map<int, std::string> jamAnimation = {{0, "spoonJam"}, {1, "spoonJam1"}, {2, "spoonJam2"}, {3, "spoonJam3"}};

  void awake() override;
  float PourJam(Jar& jar);
  engine::Coroutine PourJamroutine(engine::Ref<Jar> jar);
  // The spoon clips' event.
  void NextStep() { next = true; }

 private:
  void SetSortingLayer(const Jar& jar);
};

}  // namespace JamRecipe::Canning
