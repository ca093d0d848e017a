#include "service/core/startup/splash_movie.hpp"

#include "engine/log/log.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

void SplashMovie::Play() {
  const std::string& path = KWOSettings::settings().splash_video_path;
  if (path.empty()) return;
  engine::log_warning("SplashMovie: no full-screen movie player in this build; skipped " + path);
}

}  // namespace KWO
