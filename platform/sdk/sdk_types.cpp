#include "sdk/sdk_types.hpp"

namespace engine::sdk {

void register_sdk_types() {}

}  // namespace engine::sdk
