/*
 * Replaces the global operator new and delete so that allocations made through them raise one
 * process-wide counter, and reports that count per benchmark iteration. The counter only grows, as
 * freeing does not lower it, so the meter subtracts its starting count to get what was allocated
 * since.
 */
#include "alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The count must be a process-wide global: operator new has no other place to put it.
std::atomic<std::size_t> g_allocations{0};

void* allocate(std::size_t size) {
  // Relaxed order is enough because only the total matters; no other data is published through the
  // counter.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64
  // become 163 / 64 * 64 = 128. A size of zero stays zero and is replaced by one alignment unit
  // below.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocate_aligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocate_aligned(size, alignment); }
// Memory from malloc and aligned_alloc is released by the same free(), so all the delete forms can
// share it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace bench {

std::size_t allocation_count() { return g_allocations.load(std::memory_order_relaxed); }

void AllocationMeter::report(benchmark::State& state) const {
  const auto made = static_cast<double>(allocation_count() - start_);
  state.counters["allocs_per_frame"] = benchmark::Counter(made / static_cast<double>(state.iterations()));
}

}  // namespace bench
