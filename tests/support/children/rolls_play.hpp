#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/rolls/dragon/dragon_script.hpp"
#include "game/rolls/dragon/element_script.hpp"
#include "game/rolls/dragon/top_panel_script.hpp"
#include "support/child/scripted_child.hpp"

class KitchenVanScript;

// The rice rolls as a child plays them, only through real input: the
// rice-roll scene from the map's button, every step to the dragon scene,
// then the dragon roll assembled piece by piece until the map returns.
// PlayToTheMap is the whole dish; the member functions are its steps and
// the moves they are made of.
namespace rolls_testing {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1500;
// The frames the dragon panel's strip takes to scroll by one piece.
inline constexpr int kScrollFrames = 45;

class RollsChild {
 public:
  explicit RollsChild(ScriptedChild& child) : child_(child) {}

  ScriptedChild& child() { return child_; }
  // The rice-roll scene's progress markers in the order they lit while the
  // child waited or moved.
  const std::vector<int>& lit() const { return lit_; }

  template <class T>
  T& Script(std::string_view name) {
    engine::SceneObject* object = child_.find(name);
    if (object == nullptr) throw std::logic_error("no " + std::string(name) + " in " + child_.active_scene());
    return *object->get_component<T>();
  }
  engine::Vector2 At(std::string_view name) { return child_.screen_point(*child_.find(name)); }
  engine::Vector2 At(engine::Vector3 world) { return child_.screen_point(world); }
  engine::Vector3 World(std::string_view name) { return child_.find(name)->transform().position(); }

  // Steps until `condition` holds, noting the markers that light meanwhile.
  ::testing::AssertionResult WaitFor(std::string_view step, const std::function<bool()>& condition,
                                     int frames = kLongWait);
  // A straight drag of twelve frames.
  void Drag(engine::Vector2 from, engine::Vector2 to);
  // Presses at `from`, glides to the path's first point, then follows the
  // path round and round, a point a frame, until `done`; then lets go.
  ::testing::AssertionResult Hold(engine::Vector2 from, const std::vector<engine::Vector2>& path,
                                  const std::function<bool()>& done, int frames = kLongWait);

  // The rice-roll scene.
  // From the map once it has started, through its rice-roll button.
  ::testing::AssertionResult EnterRoles();
  // From the scene entered to the dragon scene: every step below in turn.
  void PlayRoles();
  // The pan: once too far, once on its outline.
  void PourTheRice();
  // The mats: mat 0 too far, mat 1 on the outline.
  void RollOutTheMat();
  // The sauce bottle held with its spout over the rice until it has poured enough.
  void PourTheSauce();
  // The paddle stirs round the plate's centre for its seven seconds.
  void MixTheRice();
  // The nori onto the mat, the rice scoops tapped, the paddle swept in rows
  // over the rice until the painter has revealed enough.
  void SpreadTheRiceOnTheNori();
  // Taps a holder until every place on the roll is filled.
  ::testing::AssertionResult FillRoll(std::string_view holder);
  // Fish and cucumber, the rolling mat, the knife, and every piece tapped
  // onto the plate, until the dragon scene is entered.
  void RollCutAndServe();

  // The dragon scene.
  Dragon::DragonScript& DragonScene() { return *Dragon::DragonScript::Instance(); }
  Dragon::TopPanelScript& Panel() { return *DragonScene().m_TopPanel; }
  engine::Vector3 PlaceOf(const Dragon::ElementScript& piece);
  ::testing::AssertionResult WaitPanelShown();
  // Taps the arrows until the piece stands in the panel's window.
  ::testing::AssertionResult Show(const Dragon::ElementScript& piece);
  // Drags the piece so that it is dropped at `world`.
  void DropAt(const Dragon::ElementScript& piece, engine::Vector3 world);
  ::testing::AssertionResult Place(const Dragon::ElementScript& piece);
  // Every piece of the panel onto its place, in the panel's order.
  void PlaceEveryPiece();

 private:
  void Track();
  // Where the pointer goes for the paddle's tip to be at `tip`.
  engine::Vector2 PaddleAt(const KitchenVanScript& paddle, engine::Vector3 tip);

  ScriptedChild& child_;
  std::vector<int> lit_;
};

// From the rice-roll scene entered by the map's button: the rolls, the
// dragon roll, the map.
void PlayToTheMap(ScriptedChild& child);

}  // namespace rolls_testing
