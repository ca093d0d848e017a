/*
 * Checks the parsers that turn operating system text into facts: a routing table into a
 * reachability value, and a processor listing into a count and a frequency. They take the text as
 * an argument, so fixed samples can replace the live system. One further test reads the running
 * machine and can therefore only check loose bounds.
 */
#include <gtest/gtest.h>

#include "engine/app/reachability.hpp"
#include "engine/app/system_info.hpp"

namespace engine {
namespace {

constexpr std::string_view kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(Reachability, DefaultRouteMeansLocalNetwork) {
  struct Case {
    std::string_view routes;
    InternetReachability expected;
  };
  // A route counts when its destination is 00000000 and its flags have bit 1 (up) set. Flags 0003
  // pass; 0002 is a default route that is not up; the second row is up but leads to one subnet
  // only.
  const Case cases[] = {
      {"eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       InternetReachability::ViaLocalAreaNetwork},
      {"eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", InternetReachability::NotReachable},
      {"eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", InternetReachability::NotReachable},
      {"", InternetReachability::NotReachable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reachability_from_route_table(std::string(kHeader) + std::string(c.routes)), c.expected)
        << c.routes;
  }
  EXPECT_EQ(reachability_from_route_table(""), InternetReachability::NotReachable);
}

TEST(SystemInfo, CpuinfoCountsProcessorsAndReadsFirstFrequency) {
  const CpuInfo info = parse_cpuinfo(
      "processor\t: 0\nmodel name\t: Some CPU\ncpu MHz\t\t: 2399.6\n\n"
      "processor\t: 1\ncpu MHz\t\t: 1200.000\n");
  EXPECT_EQ(info.processor_count, 2);
  // 2399.6 is rounded, not cut, to 2400, and the second processor's 1200 is ignored.
  EXPECT_EQ(info.frequency_mhz, 2400);

  // A listing without a "cpu MHz" line still gives a count, with 0 as the frequency.
  const CpuInfo arm = parse_cpuinfo("processor\t: 0\nBogoMIPS\t: 48.00\n");
  EXPECT_EQ(arm.processor_count, 1);
  EXPECT_EQ(arm.frequency_mhz, 0);
}

TEST(SystemInfo, ReadsTheRunningSystem) {
  const SystemInfo info = read_system_info();
  EXPECT_GT(info.processor_count, 0);
  EXPECT_GT(info.system_memory_mb, 0);
  EXPECT_FALSE(info.operating_system.empty());
  EXPECT_EQ(info.graphics_memory_mb, 0);
  EXPECT_FALSE(info.engine_version.empty());
}

}  // namespace
}  // namespace engine
