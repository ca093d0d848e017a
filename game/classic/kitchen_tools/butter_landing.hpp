#pragma once

#include <string_view>

namespace engine {
class Component;
}

// Where landed butter pieces are counted: the scene controller that catches
// them on the objects of one tag ("miska" for the sponge-cake bowl, "pan" for
// the eclair pan). The controller registers itself when it wakes; a landing
// counts only while that controller lives.
namespace classic {

inline constexpr std::string_view kBowlTag = "miska";
inline constexpr std::string_view kPanTag = "pan";

// `counter` is a member of `controller`: it is read only while the controller lives.
void CountLandingsOn(std::string_view tag, engine::Component& controller, int& counter);

// Tells whether the tag is one the pieces land on.
bool CatchesButter(std::string_view tag);

// One piece landed on an object of that tag: the live controller's counter
// goes up by one (nothing without one).
void CountLanding(std::string_view tag);

}  // namespace classic
