/*
 * Lets the tween pass read and write renderer and camera fields through one interface. A getter
 * packs the field into a TweenValue when a start value is captured, and the matching setter
 * unpacks each written value.
 */
#include "tween/render_properties.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine::tw::properties {
namespace {

// These casts are unchecked, so a property must only be used with a target of its own component
// type.
SpriteRenderer& as_sprite(Component& c) { return static_cast<SpriteRenderer&>(c); }
LineRenderer& as_line(Component& c) { return static_cast<LineRenderer&>(c); }
Camera& as_camera(Component& c) { return static_cast<Camera&>(c); }

}  // namespace

const Property kSpriteColor{
    "color", 4, [](Component& c) { return TweenValue(as_sprite(c).color); },
    [](Component& c, const TweenValue& value) { as_sprite(c).color = value.color(); }};
// Alpha travels in x and r, g, b stay untouched. A colour tween on the same sprite writes alpha
// too, so the later write wins.
const Property kSpriteAlpha{"fade", 1, [](Component& c) { return TweenValue(as_sprite(c).color.a); },
                            [](Component& c, const TweenValue& value) { as_sprite(c).color.a = value.x(); }};
// Both ends take one colour; the start end is the one read back.
const Property kLineColors{"line color", 4, [](Component& c) { return TweenValue(as_line(c).start_color); },
                           [](Component& c, const TweenValue& value) {
                             // An end colour that differed from the start is overwritten at the
                             // first write.
                             as_line(c).start_color = value.color();
                             as_line(c).end_color = value.color();
                           }};
const Property kOrthographicSize{
    "camera size", 1, [](Component& c) { return TweenValue(as_camera(c).orthographic_size); },
    [](Component& c, const TweenValue& value) { as_camera(c).orthographic_size = value.x(); }};

}  // namespace engine::tw::properties
