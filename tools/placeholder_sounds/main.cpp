// placeholder_sounds TABLE.json [FOLDER] [--silence]
// Writes one placeholder WAV per entry of the table (default folder
// assets/Resources/Sounds): a quiet tone, or silence, with a click at both ends.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_system.hpp"
#include "placeholder_sounds/placeholder_sounds.hpp"

int main(int argc, char** argv) {
  using namespace placeholder_sounds;
  Body body = Body::kQuietTone;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--silence") {
      body = Body::kSilence;
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.empty() || paths.size() > 2) {
    std::fprintf(stderr, "usage: placeholder_sounds TABLE.json [FOLDER] [--silence]\n");
    return 2;
  }
  std::string error;
  const auto text = engine::fs::read_text(paths[0], &error);
  if (!text) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const auto table = parse_length_table(*text, &error);
  if (!table) {
    std::fprintf(stderr, "%s: %s\n", paths[0].c_str(), error.c_str());
    return 1;
  }
  const std::string folder = paths.size() > 1 ? paths[1] : "assets/Resources/Sounds";
  if (!write_placeholders(*table, folder, body)) return 1;
  std::printf("%zu placeholder sounds in %s\n", table->size(), folder.c_str());
  return 0;
}
