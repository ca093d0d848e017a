#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/text/glyph_atlas.hpp"
#include "engine/resources/font_asset.hpp"

namespace engine {

class Engine;

namespace render {

// Keeps SDL2_ttf initialised while fonts are open.
class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// A glyph found for a code point and the face it came from.
struct ResolvedGlyph {
  const AtlasGlyph* glyph = nullptr;
  GlyphAtlas* atlas = nullptr;
};

}  // namespace render

// The fonts of one engine (Engine::module_state): a glyph atlas per (font,
// pixel size, style), the fallback list, and the built-in font. A null font
// means the built-in one; its bold is the shipped bold face, other fonts
// embolden synthetically.
class FontLibrary {
 public:
  explicit FontLibrary(Engine& engine);

  // A built-in font name ("Arial.ttf", "LegacyRuntime.ttf") or a font asset's
  // resources path; null when neither.
  std::shared_ptr<FontAsset> font_by_name(std::string_view name);

  // Null when the font cannot be opened.
  render::GlyphAtlas* atlas(const std::shared_ptr<FontAsset>& font, int pixel_size, bool bold);
  // The primary face's glyph, else the first fallback font that has it, else
  // the primary face's missing-glyph box.
  render::ResolvedGlyph resolve(render::GlyphAtlas& primary, char32_t code_point, int pixel_size, bool bold);

  // Fonts searched in order for code points the requested font lacks.
  void set_fallback_fonts(std::vector<std::shared_ptr<FontAsset>> fonts) { fallbacks_ = std::move(fonts); }
  const std::vector<std::shared_ptr<FontAsset>>& fallback_fonts() const { return fallbacks_; }

  // Uploads every glyph rasterized since the last call.
  void apply();

 private:
  using Key = std::tuple<const FontAsset*, int, bool>;
  std::shared_ptr<FontAsset> builtin(bool bold);

  Engine* engine_;
  render::TtfSession session_;  // first member: outlives every face
  std::map<Key, std::unique_ptr<render::GlyphAtlas>> atlases_;
  std::vector<std::shared_ptr<FontAsset>> fallbacks_;
};

}  // namespace engine
