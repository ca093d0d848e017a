#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "burrito_fixture.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "game/burrito/scene/sprite_list.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/shell/tutorials/tutorial_handler.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace Burrito::testing {

// A side scene built in code under one inactive root, whose objects wake
// when Open() activates it.
class SideSceneTest : public BurritoTest {
 protected:
  engine::SceneObject& Child(const std::string& name, engine::Vector3 at = {}) {
    engine::SceneObject& made = engine_.create_object(name);
    made.transform().set_parent(&root.transform(), false);
    made.transform().set_position(at);
    return made;
  }
  engine::Ref<engine::Transform> Spot(const std::string& name, engine::Vector3 at) {
    return Child(name, at).transform().ref_as<engine::Transform>();
  }
  static Cooking::Sprites SpritesNamed(const std::string& name, int count) {
    Cooking::Sprites sprites;
    for (int i = 0; i < count; ++i) {
      const auto texture = engine::Texture::create(4, 4, name + std::to_string(i));
      sprites.push_back(engine::Sprite::create(texture, {0, 0, 4, 4}, {0.5F, 0.5F}, 100));
    }
    return sprites;
  }
  // The clip's own length; the game's placeholder clips win over the
  // fixtures', so timings are read, not assumed.
  static float Length(const std::string& key) {
    const KWO::LocalizationManager::Clip clip = KWO::LocalizationManager::GetSound(key);
    return clip ? static_cast<float>(clip->length()) : 0.0F;
  }
  // A silent clip for the key unless the game ships one.
  static void Clip(const std::string& key, double seconds) {
    if (!KWO::LocalizationManager::GetSound(key)) AddClip(key, seconds);
  }
  // Steps until the condition holds, at most `seconds`.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 40) {
    for (int frame = 0; frame < static_cast<int>(seconds / 0.05) && !condition(); ++frame) Run(0.05);
    return condition();
  }
  // A hint finger over the given targets: 2 s at each, 1 s between.
  KWO::HelpFingerController& Finger(const std::vector<engine::Ref<engine::Transform>>& targets) {
    engine::SceneObject& holder = Child("HelpFinger");
    hand = &Child("Hand");
    auto& finger = holder.add_component<KWO::HelpFingerController>();
    finger._fingerHelper = hand->ref();
    finger._listTargets = targets;
    finger._showTimeOnEach = 2;
    finger._cooldownBetweenTargets = 1;
    return finger;
  }
  bool FingerShown() const { return hand != nullptr && hand->active_self(); }
  engine::Vector3 FingerAt() const { return hand->transform().position(); }
  // Wakes the scene: creation callbacks now, starts on the next frame.
  void Open() {
    root.set_active(true);
    Run(0.05);
  }
  bool NoErrorSince(std::size_t first) const {
    const std::vector<engine::LogRecord> records = log_.records();
    for (std::size_t i = first; i < records.size(); ++i) {
      if (records[i].level >= engine::LogLevel::Error) {
        ADD_FAILURE() << records[i].message;
        return false;
      }
    }
    return true;
  }

  engine::SceneObject& root = Inactive("Scene");
  engine::SceneObject* hand = nullptr;
};

}  // namespace Burrito::testing
