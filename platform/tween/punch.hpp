#pragma once

namespace engine::tw {

// Share of the punch vector at fraction t of a punch: sin(n·π·t)·(1 − t)
// with n = max(1, vibrato); the lobes below zero are scaled by elasticity.
// 0 at both ends, so a punch always comes to rest on its base.
float punch_factor(float t, int vibrato, float elasticity);

}  // namespace engine::tw
