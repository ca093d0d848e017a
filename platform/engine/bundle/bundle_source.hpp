#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Random access to a bundle's bytes: an open file, read on demand, or bytes
// in memory. Main thread only.
class BundleSource {
 public:
  virtual ~BundleSource() = default;
  virtual std::uint64_t size() const = 0;
  // Fills `out` from `offset`; false (reason in `error`) when that is not
  // possible. Callers keep the range inside size().
  virtual bool read(std::uint64_t offset, std::span<std::uint8_t> out, std::string& error) = 0;

  // Nothing, with the reason, when the file cannot be opened. The file stays
  // open, so renaming or deleting it afterwards does not disturb reads.
  static std::unique_ptr<BundleSource> open_file(const std::string& path, std::string& error);
  static std::unique_ptr<BundleSource> from_bytes(std::vector<std::uint8_t> bytes);
};

}  // namespace engine
