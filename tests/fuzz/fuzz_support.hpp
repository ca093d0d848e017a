#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/data/asset.hpp"
#include "engine/log/log_capture.hpp"

// Shared by the fuzz entry points. Each input gets an engine of its own, with
// every module of the game registered and the console silenced, so inputs
// cannot affect each other and the fuzzer runs fast.
namespace fuzz {

// The bytes of one input.
struct Input {
  const std::uint8_t* data;
  std::size_t size;

  std::span<const std::uint8_t> bytes() const { return {data, size}; }
  std::string_view text() const { return {reinterpret_cast<const char*>(data), size}; }
  std::vector<std::uint8_t> copy() const { return {data, data + size}; }
};

// A fresh headless engine over the shipped assets, persistent data in a
// folder of this process's own.
class FuzzEngine {
 public:
  FuzzEngine();

  engine::Engine& engine() { return engine_; }
  const engine::LogCapture& log() const { return capture_; }
  // Runs one frame: queued main-thread work and deferred destruction.
  void step();

 private:
  engine::LogCapture capture_;
  engine::Engine engine_;
};

// Loads the input as a file of the kind with that suffix (".prefab.json",
// ".skeleton.json", ...) through the engine's loader table, as the resources
// folder and content bundles do; null when the bytes are unusable.
std::shared_ptr<engine::Asset> load_as(FuzzEngine& fuzz, std::string_view suffix, const Input& input);

// A folder of this process's own for files a target writes.
const std::string& scratch_folder();

// Stops the process (a finding) when an invariant of a parser does not hold.
void require(bool holds, std::string_view what);

}  // namespace fuzz
