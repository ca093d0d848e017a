/*
 * Spaces the listed transforms around a centre in the XY plane, setting z to 0, and does nothing
 * without a centre.
 */
#include "game/shell/kit/set_objects_in_circle.hpp"

#include <cmath>
#include <numbers>

namespace KWO {

void SetObjectsInCircle::SetPlaces() {
  if (!_tCenter) return;
  const engine::Vector3 centre = _tCenter->position();
  const auto count = static_cast<float>(_listTransforms.size());
  for (std::size_t i = 0; i < _listTransforms.size(); ++i) {
    const auto index = static_cast<float>(i);
    // Four entries without segments lie 90 degrees apart, the second directly right of the centre.
    // Empty entries still count, leaving a gap.
    float degrees = _isSegmented ? index * _angleSegment : index * 360.0F / count;
    if (_isStartAngle) degrees += _angleStart;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    if (_listTransforms[i]) {
      _listTransforms[i]->set_position(
          {centre.x + std::sin(radians) * _radius, centre.y + std::cos(radians) * _radius, 0});
    }
  }
}

}  // namespace KWO
