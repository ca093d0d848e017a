/*
 * Reads and writes a UI rect transform's anchored position for tweens; the cast is unchecked, so
 * the property fits only components that are RectTransforms.
 */
#include "tween/ui_properties.hpp"

#include "engine/ui/rect_transform.hpp"

namespace engine::tw::properties {
namespace {

ui::RectTransform& as_rect(Component& c) { return static_cast<ui::RectTransform&>(c); }

}  // namespace

const Property kAnchoredPosition{
    "anchor move", 2, [](Component& c) { return TweenValue(as_rect(c).anchored_position()); },
    [](Component& c, const TweenValue& value) { as_rect(c).set_anchored_position(value.vector2()); }};

}  // namespace engine::tw::properties
