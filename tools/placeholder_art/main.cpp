// placeholder_art ROOT FONT.ttf DESCRIPTION.json...
// Paints the sprites and synthesises the tones of every description into
// ROOT/Resources/, labels in the given TrueType font.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/io/file_system.hpp"
#include "placeholder_art/placeholder_art.hpp"

namespace {

// Takes one file through reading, parsing and writing, and stops at the first step that fails. The
// parser's reason names only a place within the JSON, so the file's name is put in front of it
// here.
bool generate(const std::string& file, const std::string& root, const placeholder_art::LabelPainter& labels) {
  std::string error;
  const auto text = engine::fs::read_text(file, &error);
  if (!text) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const auto description = placeholder_art::parse_description(*text, &error);
  if (!description) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  return placeholder_art::write_description(*description, root, labels);
}

}  // namespace

// Exits with 2 for wrong usage and 1 for a failure while working.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: placeholder_art ROOT FONT.ttf DESCRIPTION.json...\n");
    return 2;
  }
  std::string error;
  auto font_bytes = engine::fs::read_bytes(argv[2], &error);
  if (!font_bytes) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The font is loaded once and shared by all the descriptions.
  const placeholder_art::LabelPainter labels(std::make_shared<engine::FontAsset>(std::move(*font_bytes)));
  for (int i = 3; i < argc; ++i) {
    // The first failing description ends the run; pictures and sounds written before it stay on
    // disk.
    if (!generate(argv[i], argv[1], labels)) return 1;
  }
  return 0;
}
