#pragma once

#include "engine/app/application_facts.hpp"
#include "engine/app/launch_options.hpp"

namespace engine {

// What both desktop executables do at start-up: the profile and data folder
// from the options; reachability, system language and system info from the
// OS; URLs opened by the desktop opener. The window app then adds what SDL
// knows (screen size, dpi, clipboard, the screen-saver hook).
void configure_facts_for_desktop(ApplicationFacts& facts, const LaunchOptions& options);

}  // namespace engine
