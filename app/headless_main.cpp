#include "engine/core/build_info.hpp"

int main() { return engine::BuildInfo::kIdentifier.empty() ? 1 : 0; }
