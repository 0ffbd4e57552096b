/*
 * Keeps the last text set in memory and shares it with SDL's clipboard while SDL's video subsystem
 * is up.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>

namespace platform {
namespace {

bool windowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::setText(const std::string& text) {
    journal_.record("setText", {text});
    text_ = text;
    if (windowSystem()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::text() const {
    if (windowSystem() && SDL_HasClipboardText()) {
        char* shared = SDL_GetClipboardText();
        std::string result = shared ? shared : "";
        // SDL_GetClipboardText() hands over its buffer, which must be released with SDL_free().
        SDL_free(shared);
        return result;
    }
    return text_;
}

}  // namespace platform
