// Text tables in their JSON form.
#include "text_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::parse_text_table({data, size}, KWO::TextFormat::JsonSingleRoot);
  return 0;
}
