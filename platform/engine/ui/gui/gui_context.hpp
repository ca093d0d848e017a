#pragma once

#include <memory>
#include <span>

#include "engine/math/vector2.hpp"

struct ImGuiContext;
struct ImFont;

namespace engine {
class Texture;
}

namespace engine::ui::gui {

// One Dear ImGui context with the overlay's font atlas: the regular and bold
// faces baked once at a reference size (drawn scaled to any size) into an
// engine texture that the renderer uploads on first use. No settings or log
// file is written. A face without bytes falls back to ImGui's own font.
class GuiContext {
 public:
  GuiContext(std::span<const std::uint8_t> regular, std::span<const std::uint8_t> bold);
  ~GuiContext();
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;

  ImGuiContext* get() const { return context_; }
  ImFont* font(bool bold) const { return bold ? bold_ : regular_; }
  Texture& atlas() const { return *atlas_; }

 private:
  ImGuiContext* context_;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
  std::shared_ptr<Texture> atlas_;
};

// Makes a context current for its lifetime and restores the previous one.
class CurrentGuiContext {
 public:
  explicit CurrentGuiContext(const GuiContext& context);
  ~CurrentGuiContext();
  CurrentGuiContext(const CurrentGuiContext&) = delete;
  CurrentGuiContext& operator=(const CurrentGuiContext&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace engine::ui::gui
