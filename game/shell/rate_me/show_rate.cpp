/*
 * Asks the rate-me module for its dialogue and passes back the answer.
 */
#include "game/shell/rate_me/show_rate.hpp"

#include "service/content/rate_me/rate_me_module.hpp"

namespace RateMePlugin {

bool showRate::Show() { return RateMeModule::ShowDialogue(true, false, false); }

}  // namespace RateMePlugin
