#pragma once

namespace engine::skeleton {

// Registers the skeleton components (SkeletonAnimation, BoneFollower) with
// their authored fields and contributes the loader of skeleton data
// (".skeleton.json") to every engine's resources. The app and the test main call it once at start-up.
void register_skeleton_module();

}  // namespace engine::skeleton
