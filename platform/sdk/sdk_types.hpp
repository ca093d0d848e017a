#pragma once

namespace engine::sdk {

// Registers the component types of the SDK stand-ins. The app and the SDK
// test main call it once, after the engine's types.
void register_sdk_types();

}  // namespace engine::sdk
