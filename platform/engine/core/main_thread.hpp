#pragma once

#include <cassert>

namespace engine {

// The main thread is the one that runs the frame loop. Until an engine binds
// it, it is the thread that started the process. The binding is process-wide,
// like the thread itself.
void bind_main_thread();
bool is_main_thread();

}  // namespace engine

// Main-thread-only entry points check their caller in debug builds.
#define ENGINE_ASSERT_MAIN_THREAD() assert(::engine::is_main_thread() && "main-thread-only call")
