#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"

namespace KWO {

// Lays the listed transforms on a circle around the centre: angle 0 straight
// above, growing clockwise; an authoring-time action.
class SetObjectsInCircle : public engine::Script {
 public:
  engine::Ref<engine::Transform> _tCenter;
  std::vector<engine::Ref<engine::Transform>> _listTransforms;
  float _radius = 0;
  bool _isStartAngle = false;
  float _angleStart = 0;
  bool _isSegmented = false;
  float _angleSegment = 0;

  void SetPlaces();
};

}  // namespace KWO
