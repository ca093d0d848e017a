#include "game/shell/game_shell_types.hpp"

namespace KWO {

void RegisterGameShellTypes() {}

}  // namespace KWO
