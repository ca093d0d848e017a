// Text tables in their comma-separated form.
#include "text_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::parse_text_table({data, size}, KWO::TextFormat::Obsolete);
  return 0;
}
