#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.hpp"

namespace engine {
class Collider2D;
class Component;
}  // namespace engine

// The older jam scenes speak in the effects group, whatever its mute, and
// time their next step by the line's length on unscaled time.
namespace older_jam {

void Say(std::string_view line);
// Cuts the voice group first.
void SayAlone(std::string_view line);
// Says the line; `then` runs once it has had its length (when the owner still lives).
void SayThen(engine::Component& owner, std::string_view line, std::function<void()> then);
// Destroys the collider's object (at the end of the frame), when there is one.
void DestroyObjectOf(const engine::Ref<engine::Collider2D>& collider);

// Whether a descendant of the object carries the tag.
bool HoldsTagged(const engine::Component& holder, std::string_view tag);

}  // namespace older_jam
