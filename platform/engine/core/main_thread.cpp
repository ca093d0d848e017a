#include "engine/core/main_thread.hpp"

#include <atomic>
#include <thread>

namespace engine {

namespace {

// Initialised before main, so on the process's initial thread.
std::atomic<std::thread::id> main_thread_id{std::this_thread::get_id()};

}  // namespace

void bind_main_thread() { main_thread_id.store(std::this_thread::get_id()); }

bool is_main_thread() { return main_thread_id.load() == std::this_thread::get_id(); }

}  // namespace engine
