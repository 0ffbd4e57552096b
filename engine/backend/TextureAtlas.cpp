/*
 * Packs pictures into square page textures, filling each page in rows from the top. Adding tries
 * the existing pages in order, freed slots before the current row, and opens a new page when none
 * has room. Removing finds the page by its texture and updates its free space. Pages stay
 * allocated until the atlas is destroyed.
 */
#include "engine/backend/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

constexpr int largestSide = 2048;

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    int side = largestSide;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    }
    side_ = side;
}

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

bool TextureAtlas::fit(Page& page, int w, int h, Slot& slot) const {
    for (auto it = page.freed.begin(); it != page.freed.end(); ++it)
        if (it->w >= w && it->h >= h) {
            // A freed slot is handed over whole, so it may be larger than asked for: a 12 by 12
            // request can take a 32 by 22 slot. Its full size travels in the Place, so remove()
            // gives all of it back.
            slot = *it;
            page.freed.erase(it);
            return true;
        }
    if (page.shelfX + w > side_) {  // the row is full: a new one below it
        page.shelfY += page.shelfH;
        page.shelfX = page.shelfH = 0;
    }
    if (page.shelfY + h > side_) return false;
    // The last row may still grow taller, because nothing lies below it yet.
    slot = {page.shelfX, page.shelfY, w, h};
    page.shelfX += w;
    page.shelfH = std::max(page.shelfH, h);
    return true;
}

TextureAtlas::Page* TextureAtlas::newPage() {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side_, side_);
    if (!texture) {
        std::fprintf(stderr, "Atlas page: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Growing pages_ can move the Page objects, so a Page pointer holds only until the next page
    // is added; the texture pointer stays the same.
    pages_.emplace_back().texture = texture;
    return &pages_.back();
}

TextureAtlas::Place TextureAtlas::add(const SDL_Surface* picture) {
    // A 30 by 20 picture takes a 32 by 22 slot. The limit of half a side, border included, means
    // an empty page has room for whatever passes.
    const int w = picture->w + 2, h = picture->h + 2;
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888 || picture->w <= 0 || picture->h <= 0 || w > side_ / 2 ||
        h > side_ / 2)
        return {};
    Slot slot{};
    Page* page = nullptr;
    for (Page& p : pages_)
        if (fit(p, w, h, slot)) {
            page = &p;
            break;
        }
    if (!page && (page = newPage()) && !fit(*page, w, h, slot)) return {};
    if (!page) return {};
    // The picture with each edge pixel repeated once around it.
    std::vector<std::uint32_t> bordered(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Clamping repeats the outer rows: for a height of 20, y 0 and 1 both read row 0, and y 20
        // and 21 both read row 19.
        const int from = std::clamp(y - 1, 0, picture->h - 1);
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                                 static_cast<std::size_t>(from) * picture->pitch);
        std::uint32_t* out = &bordered[static_cast<std::size_t>(y) * w];
        out[0] = row[0];
        std::copy(row, row + picture->w, out + 1);
        out[w - 1] = row[picture->w - 1];
    }
    const SDL_Rect area{slot.x, slot.y, w, h};
    if (SDL_UpdateTexture(page->texture, &area, bordered.data(), w * 4) != 0) {
        std::fprintf(stderr, "Atlas page: %s\n", SDL_GetError());
        page->freed.push_back(slot);
        return {};
    }
    ++page->held;
    return {page->texture, slot.x + 1, slot.y + 1, picture->w, picture->h, side_, slot.w, slot.h};
}

TextureAtlas::Page* TextureAtlas::pageOf(const SDL_Texture* texture) {
    for (Page& page : pages_)
        if (page.texture == texture) return &page;
    return nullptr;
}

void TextureAtlas::remove(const Place& place) {
    Page* page = pageOf(place.texture);
    if (!page) return;
    if (--page->held > 0) {
        page->freed.push_back({place.x - 1, place.y - 1, place.slotW, place.slotH});
        return;
    }
    // The old slots must go along with the rows, or new rows would overlap them.
    page->freed.clear();
    page->shelfX = page->shelfY = page->shelfH = 0;
}

}  // namespace engine
