#include "engine/app/url_opener.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <system_error>
#include <thread>

#include "engine/log/log.hpp"
#include "engine/text/utf8.hpp"

extern char** environ;

namespace engine {

bool is_openable_url(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  for (std::string_view allowed : {"http", "https", "market"}) {
    if (text::iequals(scheme, allowed)) return true;
  }
  return false;
}

void DesktopUrlOpener::open(const std::string& url) {
  std::string program = program_;
  std::string argument = url;
  std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    log_warning(fmt::format("Could not start {} to open {}: {}", program_, url,
                            std::error_code(error, std::generic_category()).message()));
    return;
  }
  // The opener may stay up as long as the program it starts; wait for it off
  // the main thread so its exit status is collected whenever that happens.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
