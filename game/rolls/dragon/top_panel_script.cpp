/*
 * Runs the strip of pieces in the top panel. start deals out the sprites and copies pieces and
 * scroll positions into working lists; ViewPanel slides the panel in, and Shown then makes the
 * pieces pressable and raises the tutorial event. A landing reaches Change, which shrinks both
 * working lists while more than four pieces are listed, so the strip loses a scroll position along
 * with a piece.
 */
#include "game/rolls/dragon/top_panel_script.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/dragon/dragon_script.hpp"
#include "game/rolls/dragon/element_script.hpp"
#include "tween/tw.hpp"

namespace Dragon {

engine::Event<>& TopPanelScript::OnStartTutorial() {
  return engine::Engine::current().module_state<State>().OnStartTutorial;
}

void TopPanelScript::start() {
  m_StartPosition = topPanel->position();
  m_ContentTransform = Rolls::At(m_Content, 0)->transform().parent()->ref_as<engine::Transform>();
  DragonScript::Instance()->Scene(
      engine::tw::local_move(m_ContentTransform, Rolls::At(m_ContentPositions, index), kStripPlacing));
  Shuffle();
  m_ContentPositionsList = m_ContentPositions;
}

void TopPanelScript::Shuffle() {
  std::vector<int> ids(m_Content.size());
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) ids[static_cast<std::size_t>(i)] = i;
  for (const engine::Ref<ElementScript>& piece : m_Content) {
    // r must stay below ids.size(). Erasing the drawn id keeps the IDs unique: from {0, 1, 2}, r =
    // 1 deals ID 1 and leaves {0, 2}.
    const int r = object().engine().random().range(0, static_cast<int>(ids.size()));
    piece->ID = Rolls::At(ids, r);
    piece->m_SpriteRenderer->sprite = Rolls::At(m_Sprites, piece->ID);
    m_ContentList.push_back(piece);
    ids.erase(ids.begin() + r);
  }
}

void TopPanelScript::ViewPanel(float seconds) {
  DragonScript::Instance()
      ->Scene(engine::tw::anchor_move(topPanel, movePositionPanel, seconds).ease(engine::tw::Ease::InOutBack))
      .on_complete([self = ref_as<TopPanelScript>()] {
        if (self) self->Shown();
      });
}

void TopPanelScript::Shown() {
  for (const engine::Ref<ElementScript>& piece : m_Content) piece->isActive = true;
  OnStartTutorial().raise();
}

void TopPanelScript::ScrollTo(int position) {
  engine::tw::kill_target(m_ContentTransform);
  index = position;
  DragonScript::Instance()->Scene(
      engine::tw::local_move(m_ContentTransform, Rolls::At(m_ContentPositionsList, index), time));
}

void TopPanelScript::Prev() {
  if (index <= 0) return;
  // Change can pop positions and leave index past the end: index 4 with 3 positions left gives
  // min(3, 2) = 2.
  ScrollTo(std::min(index - 1, static_cast<int>(m_ContentPositionsList.size()) - 1));
}

void TopPanelScript::Next() {
  if (index >= static_cast<int>(m_ContentPositionsList.size()) - 1) return;
  ScrollTo(index + 1);
}

void TopPanelScript::Change(int id) {
  const int remaining = static_cast<int>(m_ContentList.size());
  // Once four are listed the list stays as it is, pieces placed later included, and no further gap
  // is closed.
  if (remaining <= kKeptPieces) return;
  const auto placed = std::find_if(m_ContentList.begin(), m_ContentList.end(),
                                   [id](const engine::Ref<ElementScript>& piece) { return piece->ID == id; });
  const int i = placed == m_ContentList.end() ? remaining - 1 : static_cast<int>(placed - m_ContentList.begin());
  for (int later = i + 1; later < remaining; ++later) Rolls::At(m_ContentList, later)->Change();
  engine::log_info(std::to_string(i));
  // Runs before the lists shrink. With 8 pieces, i = 5 exceeds 4 and scrolls back, while i = 4
  // does not.
  if (i > remaining - kKeptPieces) Prev();
  m_ContentList.erase(m_ContentList.begin() + i);
  if (!m_ContentPositionsList.empty()) m_ContentPositionsList.pop_back();
}

void TopPanelScript::HidePanel() {
  DragonScript::Instance()->Scene(engine::tw::move(topPanel->ref_as<engine::Transform>(), m_StartPosition, time));
}

}  // namespace Dragon
