/*
 * Plays the configured splash video through a player held as module state of the current engine,
 * so the player outlasts the call to Play; the path is read from the settings each time.
 */
#include "service/core/startup/splash_movie.hpp"

#include "engine/core/engine.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

SplashMovie::Player::Player(engine::Engine& engine) : video(engine.facts()) {}

void SplashMovie::Play() {
  const std::string& path = KWOSettings::settings().splash_video_path;
  if (path.empty()) return;
  using namespace engine::sdk::video;
  engine::Engine::current().module_state<Player>().video.play_full_screen(path, engine::Color{1, 1, 1, 1},
                                                                          ControlMode::Hidden, ScalingMode::AspectFill);
}

}  // namespace KWO
