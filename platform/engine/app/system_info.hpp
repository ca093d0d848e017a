#pragma once

#include <string>
#include <string_view>

#include "engine/core/build_info.hpp"

namespace engine {

struct SystemInfo {
  int processor_count = 0;
  int processor_frequency_mhz = 0;  // 0 when the OS does not tell
  std::string operating_system;     // "<system> <release> <machine>" from uname
  int system_memory_mb = 0;
  int graphics_memory_mb = 0;  // set by the renderer; 0 headless
  std::string engine_version{BuildInfo::kVersionText};
};

// Processor count ("processor" lines) and the first "cpu MHz" value, rounded,
// from text in the /proc/cpuinfo format.
struct CpuInfo {
  int processor_count = 0;
  int frequency_mhz = 0;
};
CpuInfo parse_cpuinfo(std::string_view cpuinfo);

// Reads processor, OS and memory facts from the running system; the graphics
// memory stays 0 for the renderer to fill in.
SystemInfo read_system_info();

}  // namespace engine
