/*
 * Colours the table's blots one at a time as fruit is pressed. start makes the blots transparent
 * and lists their indexes as free; an OnPressVegetable event then runs Splash, which draws an
 * index, fades that blot to the fruit's colour and strikes the index off the list.
 */
#include "game/burrito/drink/blot_script.hpp"

#include "engine/core/engine.hpp"
#include "game/burrito/drink/sunsgrita_controller.hpp"
#include "service/core/events/callback.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr float kColouring = 0.5F;

}  // namespace

void BlotScript::start() {
  m_IndexesFreeBlot.clear();
  for (std::size_t i = 0; i < m_Blots.size(); ++i) {
    if (m_Blots[i]) m_Blots[i]->color = {0, 0, 0, 0};
    m_IndexesFreeBlot.push_back(static_cast<int>(i));
  }
}

void BlotScript::on_enable() { SunsgritaController::OnPressVegetable() += KWO::Bind(this, &BlotScript::Splash); }

void BlotScript::on_disable() { SunsgritaController::OnPressVegetable() -= KWO::Bind(this, &BlotScript::Splash); }

engine::Color BlotScript::ColorOf(SunsgritaVegetables type) const {
  switch (type) {
    case SunsgritaVegetables::Orange:
      return m_Orange;
    case SunsgritaVegetables::Lime:
      return m_Green;
    case SunsgritaVegetables::Tomato:
      return m_Red;
  }
  return {1, 1, 1, 1};
}

// Every blot coloured: the splash leaves none.
void BlotScript::Splash(SunsgritaVegetables type) {
  // Once the blots are used up, further presses change nothing until start refills the list.
  if (m_IndexesFreeBlot.empty()) return;
  // The draw is a position in the free list, not a blot index: with {0, 2, 4} left, drawing 1
  // colours blot 2 and leaves {0, 4}.
  const auto drawn = static_cast<std::size_t>(
      object().engine().random().range(0, static_cast<int>(m_IndexesFreeBlot.size())));
  const engine::Ref<engine::SpriteRenderer>& blot = m_Blots[static_cast<std::size_t>(m_IndexesFreeBlot[drawn])];
  if (blot) engine::tw::color(blot, ColorOf(type), kColouring).link(ref_as<BlotScript>());
  m_IndexesFreeBlot.erase(m_IndexesFreeBlot.begin() + static_cast<std::ptrdiff_t>(drawn));
}

}  // namespace Cooking
