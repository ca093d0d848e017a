/*
 * Keeps the table in the current engine's module state, creates it on the first write and drops it
 * with its last key.
 */
#include "service/core/utils/buffer_manager.hpp"

#include "engine/core/engine.hpp"

namespace KWO {

namespace {
auto& Buffer() { return engine::Engine::current().module_state<BufferManager::State>().buffer; }
}  // namespace

void BufferManager::SetVar(std::string_view key, std::any value) {
  auto& buffer = Buffer();
  if (!buffer) buffer.emplace();
  (*buffer)[std::string(key)] = std::move(value);
}

void BufferManager::RemoveVar(std::string_view key) {
  auto& buffer = Buffer();
  if (!buffer) return;
  buffer->erase(std::string(key));
  if (buffer->empty()) buffer.reset();
}

const std::any* BufferManager::Find(std::string_view key) {
  const auto& buffer = Buffer();
  if (!buffer) return nullptr;
  const auto found = buffer->find(std::string(key));
  // The pointer leads into the table and dies with its entry, so GetVar copies the value out at
  // once.
  return found == buffer->end() ? nullptr : &found->second;
}

}  // namespace KWO
