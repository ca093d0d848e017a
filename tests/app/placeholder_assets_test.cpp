/*
 * Loads the shell's sprites and two sounds by path from the asset folder and expects an asset back
 * for each. One sprite is also checked for its pixel size and the sounds for their length. A log
 * capture spans the engine's start and the loads, and stays empty if none of them reported
 * anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/sprite_asset.hpp"

namespace engine {
namespace {

// The build paints the shell's placeholder art before these tests run; the
// scenes reference it by these paths.
TEST(PlaceholderAssetsTest, TheShellsSpritesAndSoundsAreGeneratedUnderTheirPaths) {
  // Opened before the engine, so that records from its construction count against the empty log at
  // the end.
  LogCapture log;
  EngineConfig config;
  config.asset_root = GAME_ASSET_ROOT;
  Engine engine(config);
  std::vector<std::string> sprites = {"menu_background", "map_background", "title", "button", "button_back",
                                      "house_gubbo", "house_gm", "table", "book_closed", "book_open"};
  for (const char* dish : {"Blin", "Keks", "Tort", "Egg", "Ekler", "Biscuit", "IceCream", "NewJam", "PizzaIntro",
                           "Roles", "CookingScene"}) {
    sprites.push_back(std::string("Dishes/") + dish);
  }
  // Cyrillic names, so these loads also depend on non-ASCII paths being found.
  for (const char* page : {"бисквит", "варенье", "еклеры", "блинчики", "кекс", "смузи", "торт", "яйцо"}) {
    sprites.push_back(std::string("Book/") + page);
  }
  for (const std::string& sprite : sprites) {
    // EXPECT keeps the loop going, so one run names each missing sprite.
    EXPECT_NE(engine.resources().load<SpriteAsset>("Sprites/Shell/" + sprite), nullptr) << sprite;
  }
  const auto background = engine.resources().load<SpriteAsset>("Sprites/Shell/menu_background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->data().image->width, 1920);
  EXPECT_EQ(background->data().image->height, 1080);
  const auto blip = engine.resources().load<AudioClip>("Sounds/NonLanguage/ikonka");
  ASSERT_NE(blip, nullptr);
  EXPECT_NEAR(blip->length(), 0.15, 1e-3);
  const auto song = engine.resources().load<AudioClip>("Sounds/NonLanguage/Loop 14 song");
  ASSERT_NE(song, nullptr);
  EXPECT_GE(song->length(), 2.0);
  EXPECT_TRUE(log.records().empty());
}

}  // namespace
}  // namespace engine
