/*
 * Collects facts about the running Linux system from /proc/cpuinfo, uname and sysconf. Parsing
 * works on plain text apart from the file read, and a source that fails yields a fallback value
 * instead of an error.
 */
#include "engine/app/system_info.hpp"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <thread>

#include "engine/app/read_text_file.hpp"
#include "engine/text/number_text.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

namespace {

std::string operating_system_text() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return fmt::format("{} {} {}", name.sysname, name.release, name.machine);
}

int system_memory_mb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  // Widened before multiplying, so the product does not overflow where long has 32 bits: 4194304
  // pages of 4096 bytes give 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
}

}  // namespace

CpuInfo parse_cpuinfo(std::string_view cpuinfo) {
  CpuInfo info;
  while (!cpuinfo.empty()) {
    // A last line without a newline makes find() return npos; both clamps then take the rest and
    // empty the view, which ends the loop.
    const std::size_t newline = std::min(cpuinfo.find('\n'), cpuinfo.size());
    const std::string_view line = cpuinfo.substr(0, newline);
    cpuinfo.remove_prefix(std::min(newline + 1, cpuinfo.size()));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = text::trim(line.substr(0, colon));
    if (key == "processor") ++info.processor_count;
    // Later cores are skipped once a nonzero value is stored; 2399.998 is kept as 2400.
    if (key == "cpu MHz" && info.frequency_mhz == 0) {
      const auto mhz = text::parse_double(line.substr(colon + 1));
      if (mhz) info.frequency_mhz = static_cast<int>(std::lround(*mhz));
    }
  }
  return info;
}

SystemInfo read_system_info() {
  CpuInfo cpu = parse_cpuinfo(read_text_file("/proc/cpuinfo").value_or(""));
  // Used when no "processor" line was found; hardware_concurrency() may itself return 0.
  if (cpu.processor_count == 0) cpu.processor_count = static_cast<int>(std::thread::hardware_concurrency());
  return SystemInfo{
      .processor_count = cpu.processor_count,
      .processor_frequency_mhz = cpu.frequency_mhz,
      .operating_system = operating_system_text(),
      .system_memory_mb = system_memory_mb(),
      .graphics_memory_mb = 0,
  };
}

}  // namespace engine
