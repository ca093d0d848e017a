// Timed input scripts given on the command line.
#include "engine/app/input_script.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = engine::parse_input_script(fuzz::Input{data, size}.text());
  if (!parsed) return 0;
  engine::ScriptedInputPlayer player(std::move(*parsed.value));
  // Starts below zero so that a first event at time 0 passes.
  double last = -1.0;
  // One call with so late a time drains the script, which the finished() check after the loop
  // relies on.
  for (const auto& event : player.take_due(1e300)) {
    fuzz::require(event.time >= last, "script times never decrease");
    last = event.time;
  }
  fuzz::require(player.finished(), "every event is handed out");
  return 0;
}
