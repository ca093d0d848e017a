#pragma once

#include <string>
#include <vector>

#include "engine/core/script.hpp"
#include "tween/tween.hpp"

namespace Dragon {

// The base of the rolls' scene controllers: names the scene, so every scene
// tween carries the scene's id and dies with it; picks the music when the
// scene starts and cleans up when it ends. A derived controller replaces
// the start or the disable handler by overriding OnSceneStart or
// OnSceneDisable (without calling the base's).
class BaseSceneController : public engine::Script {
 public:
  std::vector<engine::tw::Tween> m_AllTweens;
  std::string id;

  void awake() override { OnCreate(); }
  void start() override { OnSceneStart(); }
  void on_disable() override { OnSceneDisable(); }

  // Kills every tween carrying the scene id, without completing them.
  void KillAllTween();
  const std::string& GetID() const { return id; }

 protected:
  virtual void OnCreate();
  virtual void OnSceneStart();
  virtual void OnSceneDisable();
};

}  // namespace Dragon
