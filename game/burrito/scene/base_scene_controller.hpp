#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"

namespace engine {
class Engine;
}

// The base of the burrito's scene controllers: remembers the scene it woke
// in, lets the rolls' data object rotate the music on every enable and
// silences the scene's effects and voices (not the music) on every disable.
// Overrides of the disable handler do their own clean-up, then call this one.
class BaseSceneController : public engine::Script {
 public:
  enum class Stage : std::int32_t {
    Action1, Action2, Action3, Action4, Action5, Action6, Action7, Action8, Action9, Action10, Action11,
    Action12, Action13, Action14, Action15, Action16, Action17, Action18, Action19, Action20, Action21,
    Action22, Action23, Action24, Action25, Action26, Action27, Action28, Action29, Action30, Action31,
  };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<BaseSceneController> Instance;
    std::string id;
  };

  // A slot for the current scene controller; this class never writes it.
  static engine::Ref<BaseSceneController> Instance();
  static void Instance(engine::Ref<BaseSceneController> controller);
  // The name of the scene the last burrito controller woke in.
  static const std::string& GetID();

  void awake() override;
  void on_enable() override { OnSceneEnable(); }
  void on_disable() override { OnSceneDisable(); }

 protected:
  virtual void OnSceneEnable();
  virtual void OnSceneDisable();
};
