#pragma once

namespace engine {
class SceneObject;
}

// The tap hints of the dessert scenes: the one pulsing tap-me object and the
// hint fingers of the objects' hint spots. A missing object or part does nothing.
namespace classic {

// The object's tap-me pulse becomes the one running.
void HintOn(const engine::SceneObject* object, bool reset_clickable = false);
// The tapped object's pulse: marked clicked and stopped.
void StopPulse(const engine::SceneObject* object);
// The hint finger of the object's hint spot (on the object or under it).
void Finger(const engine::SceneObject* object, bool shown);

}  // namespace classic
