#pragma once
// Pictures packed side by side into a few large textures of the renderer, so that sprites of
// different pictures can be drawn in one call. Each picture keeps a border of its own edge
// pixels, so that filtering at its edges reads what it would read from a texture of its own.
// Space given back is taken again by a picture that fits in it; a page left empty starts over.
#include <cstddef>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TextureAtlas {
public:
    // A picture's place: its page and its pixels' rectangle on it.
    struct Place {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        int side = 0;              // the page's width and height
        int slotW = 0, slotH = 0;  // the space it takes, border included
        explicit operator bool() const { return texture != nullptr; }
    };

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies the picture (32-bit ARGB) into a page; an empty place when it is too large for one
    // or the renderer refuses (it is then drawn from a texture of its own).
    Place add(const SDL_Surface* picture);
    void remove(const Place& place);
    int pages() const { return static_cast<int>(pages_.size()); }
    // The pages' pixels, whether or not pictures fill them.
    std::size_t bytes() const { return pages_.size() * static_cast<std::size_t>(side_) * side_ * 4; }

private:
    struct Slot {
        int x, y, w, h;  // with the border
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfY = 0, shelfH = 0, shelfX = 0;  // the row being filled
        std::vector<Slot> freed;
        int held = 0;
    };
    bool fit(Page& page, int w, int h, Slot& slot) const;
    Page* pageOf(const SDL_Texture* texture);
    Page* newPage();

    SDL_Renderer* renderer_;
    int side_ = 0;
    std::vector<Page> pages_;
};

}  // namespace engine
