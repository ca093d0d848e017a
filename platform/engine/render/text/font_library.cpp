/*
 * Opens each combination of font, size and style on first request and keeps its atlas for later
 * calls. resolve() picks the atlas that supplies a code point, going back through atlas() for the
 * fallbacks. Glyphs rasterized on the way are uploaded by apply(), which has to follow before they
 * are drawn.
 */
#include "engine/render/text/font_library.hpp"

#include <SDL2/SDL_ttf.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

namespace render {

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {
  if (!ok_) log_error(std::string("Fonts are unavailable: ") + TTF_GetError());
}

TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

}  // namespace render

namespace {
constexpr std::string_view kBuiltinFontName = "LegacyRuntime.ttf";
}

FontLibrary::FontLibrary(Engine& engine) : engine_(&engine) {}

std::shared_ptr<FontAsset> FontLibrary::font_by_name(std::string_view name) {
  if (auto font = engine_->resources().builtin_font(name)) return font;
  return engine_->resources().load<FontAsset>(name);
}

std::shared_ptr<FontAsset> FontLibrary::builtin(bool bold) {
  return engine_->resources().builtin_font(kBuiltinFontName, bold);
}

render::GlyphAtlas* FontLibrary::atlas(const std::shared_ptr<FontAsset>& font, int pixel_size, bool bold) {
  if (!session_.ok()) return nullptr;
  // A null font and the regular built-in face count as the same font, so both lead to one atlas
  // per size and style.
  const bool builtin_font = !font || font == builtin(false);
  const std::shared_ptr<FontAsset> face_font = builtin_font ? builtin(bold) : font;
  const Key key{face_font.get(), pixel_size, bold};
  auto found = atlases_.find(key);
  if (found == atlases_.end()) {
    // The built-in bold is a face of its own; emboldening it as well would thicken it twice.
    auto face = render::FontFace::open(face_font, pixel_size, bold && !builtin_font);
    // A failed open is stored as null, so later requests do not try the font again.
    found = atlases_.emplace(key, face ? std::make_unique<render::GlyphAtlas>(std::move(face)) : nullptr).first;
  }
  return found->second.get();
}

render::ResolvedGlyph FontLibrary::resolve(render::GlyphAtlas& primary, char32_t code_point, int pixel_size,
                                           bool bold) {
  if (!primary.face().has_glyph(code_point)) {
    for (const auto& fallback : fallbacks_) {
      // Fallbacks are opened only when a code point is missing from the primary face, at the same
      // size and style.
      render::GlyphAtlas* other = atlas(fallback, pixel_size, bold);
      if (other && other->face().has_glyph(code_point)) return {&other->glyph(code_point), other};
    }
  }
  return {&primary.glyph(code_point), &primary};
}

void FontLibrary::apply() {
  for (auto& [key, atlas] : atlases_) {
    if (atlas) atlas->apply();
  }
}

}  // namespace engine
