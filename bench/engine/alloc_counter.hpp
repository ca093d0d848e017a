#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace bench {

// Heap allocations made by this process so far, counted by the replaced
// global operator new of the bench binary.
std::size_t allocation_count();

// Measures the allocations made while a benchmark's timing loop runs and
// reports them per iteration as the counter "allocs_per_frame".
class AllocationMeter {
 public:
  AllocationMeter() : start_(allocation_count()) {}
  void report(benchmark::State& state) const;

 private:
  std::size_t start_;
};

}  // namespace bench
