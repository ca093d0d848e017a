#pragma once

#include <string_view>

#include "engine/text/enum_table.hpp"

namespace engine {

// How the device reaches the internet, in the platform numbering.
enum class InternetReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

ENGINE_ENUM_TABLE(InternetReachability, {InternetReachability::NotReachable, "NotReachable"},
                  {InternetReachability::ViaCarrierDataNetwork, "ViaCarrierDataNetwork"},
                  {InternetReachability::ViaLocalAreaNetwork, "ViaLocalAreaNetwork"})

// Reads a routing table in the /proc/net/route format: local network when an
// up route has destination and mask 0 (a default route), else not reachable.
InternetReachability reachability_from_route_table(std::string_view table);

// The same over the OS's /proc/net/route; not reachable when it cannot be read.
InternetReachability read_system_reachability();

}  // namespace engine
