// Addresses from settings and downloaded data: URLs, their last path segment
// and the cache's remote file names.
#include "engine/web/remote_file_name.hpp"
#include "engine/web/url.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Input{data, size}.text();
  const auto url = engine::web::Url::parse(text);
  fuzz::require(!url || (!url->scheme.empty() && !url->host.empty()), "a parsed URL has a scheme and a host");
  fuzz::require(engine::web::is_https_url(text) == (url && url->scheme == "https"), "https is the parsed scheme");
  engine::web::last_path_segment(text);
  if (const auto name = engine::web::remote_file_name(text)) {
    fuzz::require(name->find('/') == std::string::npos, "a remote file name is one path segment");
  }
  return 0;
}
