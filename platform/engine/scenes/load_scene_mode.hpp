#pragma once

namespace engine {

// Single replaces every loaded scene; Additive adds to them.
enum class LoadSceneMode { Single, Additive };

}  // namespace engine
