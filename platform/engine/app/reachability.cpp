/*
 * Decides whether the system is online by looking for a usable default route in the kernel's
 * routing table.
 */
#include "engine/app/reachability.hpp"

#include <charconv>
#include <sstream>
#include <string>

#include "engine/app/read_text_file.hpp"

namespace engine {

namespace {

constexpr unsigned kRouteUp = 0x1;

// Fields after the mask are ignored; a line with fewer than eight fields is no route.
bool is_up_default_route(const std::string& line) {
  std::istringstream fields(line);
  std::string interface, destination, gateway, flags_text, ref_count, use, metric, mask;
  if (!(fields >> interface >> destination >> gateway >> flags_text >> ref_count >> use >> metric >> mask)) {
    return false;
  }
  unsigned flags = 0;
  const auto [end, error] =
      std::from_chars(flags_text.data(), flags_text.data() + flags_text.size(), flags, 16);
  // The flags are hexadecimal without a prefix: "0003" gives 3, whose lowest bit marks the route
  // as up.
  return error == std::errc{} && (flags & kRouteUp) != 0 && destination == "00000000" && mask == "00000000";
}

}  // namespace

InternetReachability reachability_from_route_table(std::string_view table) {
  std::istringstream lines{std::string(table)};
  std::string line;
  std::getline(lines, line);  // column headings
  while (std::getline(lines, line)) {
    if (is_up_default_route(line)) return InternetReachability::ViaLocalAreaNetwork;
  }
  return InternetReachability::NotReachable;
}

InternetReachability read_system_reachability() {
  // An unreadable file becomes an empty table, which has no routes.
  return reachability_from_route_table(read_text_file("/proc/net/route").value_or(""));
}

}  // namespace engine
