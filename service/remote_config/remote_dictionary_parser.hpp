#pragma once

#include <optional>
#include <string_view>

#include "service/content/remote_config/i_service.hpp"

namespace KWO::Services {

// A remote value's text as a dictionary: none for empty or blank text and for
// JSON null; the object's members in document order. Malformed JSON and any
// other JSON value throw RemoteConfigError.
std::optional<RemoteDictionary> ParseRemoteDictionary(std::string_view text);

}  // namespace KWO::Services
