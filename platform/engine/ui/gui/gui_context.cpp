#include "engine/ui/gui/gui_context.hpp"

#include <cstring>

#include <imgui.h>

#include "engine/render/texture.hpp"

namespace engine::ui::gui {

namespace {

// Large enough that scaled-down text stays crisp, small enough for one
// modest atlas holding both faces.
constexpr float kBakedFontSize = 32.0f;

ImFont* add_font(ImFontAtlas& atlas, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return atlas.AddFontDefault();
  ImFontConfig config;
  config.OversampleH = 1;  // the atlas is sampled bilinearly and scaled anyway
  config.PixelSnapH = true;
  // The atlas owns (and frees) its copy of the font file.
  void* data = IM_ALLOC(bytes.size());
  std::memcpy(data, bytes.data(), bytes.size());
  return atlas.AddFontFromMemoryTTF(data, static_cast<int>(bytes.size()), kBakedFontSize, &config);
}

// ImGui's RGBA rows (top first) copied as they are: UVs then address the
// texture the same way both ways round.
std::shared_ptr<Texture> make_atlas_texture(ImFontAtlas& atlas) {
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  auto texture = Texture::create(width, height, "GuiFontAtlas");
  std::memcpy(texture->pixel_bytes().data(), pixels, static_cast<std::size_t>(width) * height * 4);
  texture->mark_dirty(0, 0, width, height);
  atlas.SetTexID(texture.get());
  atlas.ClearTexData();
  return texture;
}

void configure(ImGuiIO& io, ImGuiStyle& style) {
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;
  style.GrabMinSize = 0;  // the slider maps the whole track onto its range
}

}  // namespace

GuiContext::GuiContext(std::span<const std::uint8_t> regular, std::span<const std::uint8_t> bold)
    : context_(ImGui::CreateContext()) {
  const CurrentGuiContext current(*this);
  configure(ImGui::GetIO(), ImGui::GetStyle());
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  regular_ = add_font(atlas, regular);
  bold_ = add_font(atlas, bold);
  atlas_ = make_atlas_texture(atlas);
}

GuiContext::~GuiContext() { ImGui::DestroyContext(context_); }

CurrentGuiContext::CurrentGuiContext(const GuiContext& context) : previous_(ImGui::GetCurrentContext()) {
  ImGui::SetCurrentContext(context.get());
}

CurrentGuiContext::~CurrentGuiContext() { ImGui::SetCurrentContext(previous_); }

}  // namespace engine::ui::gui
