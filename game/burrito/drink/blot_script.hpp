#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/drink/drink_types.hpp"

namespace Cooking {

// The blots on the table: every splash colours one free blot, drawn at
// random, in the pressed fruit's colour.
class BlotScript : public engine::Script {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> m_Blots;
  std::vector<int> m_IndexesFreeBlot;
  engine::Color m_Orange{1, 0.642F, 0.184F, 1};
  engine::Color m_Green{0.694F, 0.945F, 0.325F, 1};
  engine::Color m_Red{0.867F, 0.217F, 0.227F, 1};

  void start() override;
  void on_enable() override;
  void on_disable() override;

  engine::Color ColorOf(SunsgritaVegetables type) const;

 private:
  void Splash(SunsgritaVegetables type);
};

}  // namespace Cooking
