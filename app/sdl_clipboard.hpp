/*
 * Reads and writes the system clipboard as std::string through SDL's text calls.
 */
#pragma once

#include <SDL.h>

#include <string>

#include "engine/app/clipboard.hpp"

namespace desktop {

// The OS clipboard, through SDL.
class SdlClipboard final : public engine::Clipboard {
 public:
  std::string text() const override {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL passes ownership of the text to the caller, so it is freed once copied.
    SDL_free(text);
    return copy;
  }
  void set_text(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace desktop
