#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"

namespace KWO {

// Switches the cook book between the closed book on the table and the open
// book view; both operations are bound to UI controls of the scene.
class CookBookShowHandler : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<CookBookShowHandler> instance;
  };

  engine::Ref<engine::SceneObject> _bookOnTable;
  engine::Ref<engine::SceneObject> _bookOpenUI;

  // The last handler that reached its first frame; empty once its scene ended.
  static engine::Ref<CookBookShowHandler> instance();

  void start() override;
  void OpenBook();
  // Hides both the closed and the open book.
  void HideBook();
};

}  // namespace KWO
