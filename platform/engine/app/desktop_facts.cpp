/*
 * Fills the application facts at launch from the command's options and from what the running
 * system reports.
 */
#include "engine/app/desktop_facts.hpp"

#include "engine/app/system_language.hpp"

namespace engine {

void configure_facts_for_desktop(ApplicationFacts& facts, const LaunchOptions& options) {
  facts.set_platform(options.profile);
  facts.paths().set_data_dir(options.data_dir);
  // A reachability given in the options wins, and the system is then not asked.
  facts.set_internet_reachability(options.reachability ? *options.reachability : read_system_reachability());
  facts.set_system_language(system_language_from_environment());
  facts.set_system_info(read_system_info());
}

}  // namespace engine
