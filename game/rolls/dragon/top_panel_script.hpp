#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Engine;
}

namespace Dragon {

class ElementScript;

// The panel at the top of the dragon scene: slides in with the pieces in a
// shuffled order, scrolls its strip of pieces, closes the gaps of placed
// pieces while five or more remain, and slides away when the dragon is done.
class TopPanelScript : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<> OnStartTutorial;
  };

  static constexpr float kStripPlacing = 0.01F;
  static constexpr int kKeptPieces = 4;

  // Raised when the panel has slid in.
  static engine::Event<>& OnStartTutorial();

  std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
  std::vector<engine::Ref<ElementScript>> m_Content;
  std::vector<engine::Vector3> m_ContentPositions;
  engine::Ref<engine::ui::RectTransform> topPanel;
  engine::Vector2 movePositionPanel;
  engine::Vector3 m_StartPosition;
  engine::Ref<engine::Transform> m_ContentTransform;
  float time = 0.5F;
  int index = 0;
  std::vector<engine::Ref<ElementScript>> m_ContentList;
  std::vector<engine::Vector3> m_ContentPositionsList;

  void start() override;

  void ViewPanel(float seconds);
  void Prev();
  void Next();
  // The piece of that id has been placed.
  void Change(int id);
  void HidePanel();

 private:
  void Shuffle();
  void ScrollTo(int position);
  void Shown();
};

}  // namespace Dragon
