#pragma once

namespace Cooking {

// The burrito's saved progress, integer preference "StateCookingScene":
// 1 to 3 inside the hub, 4 to 6 from the side scenes; absent when the burrito
// was never started or was finished.
inline constexpr const char* kProgressKey = "StateCookingScene";
inline constexpr const char* kCookedKey = "CookingScene";

// Each write asks for one save on the next frame.
void StoreProgress(int state);
// The stored value; absent, of another type, or 0 and below read as 0.
int StoredProgress();
// The burrito is finished: the progress goes, the cooked flag is set.
void ClearProgress();

}  // namespace Cooking
