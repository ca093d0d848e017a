/*
 * Builds tutorial steps from several argument sets. One constructor fills every field, and the
 * shorter forms delegate to it with fixed values for what they leave out, so a new field needs
 * handling in just one place.
 */
#include "game/shell/tutorials/tutorial_item.hpp"

namespace Tutorial {

// The sorting order comes before the layer in the arguments, although the fields are declared the
// other way round. Both are int, so the compiler does not notice swapped values.
TutorialItem::TutorialItem(FingerAnimations _AnimationName, int _TrackIndex,
                           const engine::Vector3& _StartPosition, std::vector<engine::Vector3> _Path,
                           bool _Loop, float _Time, int _SortingOrder, int _Layer,
                           std::string _SortingLayerName)
    : m_AnimationName(_AnimationName),
      m_TrackIndex(_TrackIndex),
      m_StartPosition(_StartPosition),
      m_Path(std::move(_Path)),
      m_Loop(_Loop),
      m_Time(_Time),
      m_Layer(_Layer),
      m_SortingOrder(_SortingOrder),
      m_SortingLayerName(std::move(_SortingLayerName)) {}

// For a step without movement: the empty path makes the controller wait for the animation's end,
// and the time of 0 is not used.
TutorialItem::TutorialItem(FingerAnimations _AnimationName, const engine::Vector3& _StartPosition,
                           int _TrackIndex, bool _Loop, int _SortingOrder, int _Layer,
                           std::string _SortingLayerName)
    : TutorialItem(_AnimationName, _TrackIndex, _StartPosition, {}, _Loop, 0, _SortingOrder, _Layer,
                   std::move(_SortingLayerName)) {}

// Moving steps built this way use track 0; the full constructor is needed for another track.
TutorialItem::TutorialItem(FingerAnimations _AnimationName, const engine::Vector3& _StartPosition,
                           std::vector<engine::Vector3> _Path, bool _Loop, float _Time, int _SortingOrder,
                           int _Layer, std::string _SortingLayerName)
    : TutorialItem(_AnimationName, 0, _StartPosition, std::move(_Path), _Loop, _Time, _SortingOrder, _Layer,
                   std::move(_SortingLayerName)) {}

// Always loops the clip on track 0 and takes sorting order 50, layer 0 and the "Default" sorting
// layer from the full constructor's defaults.
TutorialItem::TutorialItem(FingerAnimations _AnimationName, const engine::Vector3& _StartPosition,
                           std::vector<engine::Vector3> _Path, float _Time)
    : TutorialItem(_AnimationName, 0, _StartPosition, std::move(_Path), true, _Time) {}

}  // namespace Tutorial
