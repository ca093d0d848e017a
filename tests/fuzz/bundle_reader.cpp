// A content bundle as downloaded: header, index, manifest and every entry
// decoded. The payload hash of the header is stamped anew over the input, so
// the fuzzer reaches the index and the assets behind the checksum.
#include <xxhash.h>

#include <algorithm>

#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_header.hpp"
#include "fuzz_support.hpp"

namespace {

void put_u64(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put_u64_big_endian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (7 - i)));
}

// Payload size and XXH128 of bytes 48..end, as the bundle writer stamps them.
void stamp_payload(std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < engine::kBundleHeaderSize) return;
  const std::size_t payload = bytes.size() - engine::kBundleHeaderSize;
  put_u64(bytes, 24, payload);
  const XXH128_hash_t hash = XXH3_128bits(bytes.data() + engine::kBundleHeaderSize, payload);
  put_u64_big_endian(bytes, 32, hash.high64);
  put_u64_big_endian(bytes, 40, hash.low64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  auto bytes = input.copy();
  stamp_payload(bytes);
  fuzz::FuzzEngine fuzz;
  const auto bundle = engine::Bundle::load_from_memory(fuzz.engine(), std::move(bytes), "fuzz.bundle");
  if (!bundle) return 0;
  const auto& entries = bundle->entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    fuzz::require(entries[i].offset >= engine::kBundleHeaderSize && entries[i].size <= size &&
                      entries[i].offset <= size - entries[i].size,
                  "an index entry lies inside the file");
    bundle->load_entry(i);
  }
  for (const auto& name : bundle->all_asset_names()) bundle->contains(name);
  bundle->unload(true);
  fuzz.step();
  return 0;
}
