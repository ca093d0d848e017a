#pragma once

namespace Game::Scripts {

// The dough cutting, the ingredient panel and arrangement, their plate items
// and the two steps that use them.
void RegisterPizzaToppingTypes();

}  // namespace Game::Scripts
