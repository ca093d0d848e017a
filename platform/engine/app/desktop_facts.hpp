#pragma once

#include "engine/app/application_facts.hpp"
#include "engine/app/launch_options.hpp"

namespace engine {

// What both desktop executables do at start-up: the profile and data folder
// from the options; reachability from the options, else from the OS; system
// language and system info from the OS. The URL opener is the run environment's choice (see RunEnvironment). The
// window app then adds what SDL knows (screen size, dpi, clipboard, the
// screen-saver hook).
void configure_facts_for_desktop(ApplicationFacts& facts, const LaunchOptions& options);

}  // namespace engine
