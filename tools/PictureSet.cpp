/*
 * Paints sprites from a JSON mapping and writes them as PNG files. The mapping is parsed and one
 * emoji font opened; a failure of either ends the run. An entry with an "each" list is expanded
 * into one recipe per binding, and every recipe gets its own canvas, on which its layers are
 * painted in listed order, later ones on top. Colours stay premultiplied by alpha from the glyph
 * to the canvas and are divided out when the PNG is written. A recipe that fails adds its message
 * to the result and the next one goes on.
 */
#include "tools/PictureSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace PictureSet {

namespace {

using json = nlohmann::json;

// Premultiplied RGBA in 0..1.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// Pixels are stored row by row and start fully transparent. at() does no range check, so callers
// keep x and y inside w and h.
struct Canvas {
    int w = 0, h = 0;
    std::vector<Pixel> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height) {}
    Pixel& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
    const Pixel& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// Source-over blending of premultiplied pixels. Half-transparent red (0.5, 0, 0, 0.5) over opaque
// white gives k = 0.5 and the result (1, 0.5, 0.5, 1).
void over(Pixel& dst, const Pixel& src) {
    float k = 1 - src.a;
    dst = {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
}

// Straight colour, not multiplied by alpha. The default is opaque white, which changes nothing
// when used as a tint.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

// Accepts "#RRGGBB" and "#RRGGBBAA": "#80FF00" gives about (0.502, 1, 0) with alpha 1. On failure
// out keeps its earlier value, because it is assigned after all the parts have been converted.
bool parseColor(const json& j, Rgba& out) {
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    auto byte = [&](std::size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    try {
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// A value in 0..1 fixed by the cell (deterministic speckle).
float hashNoise(int x, int y, int seed) {
    // The arithmetic is unsigned on purpose: it wraps on overflow, which is defined, so the same
    // cell and seed give the same value in every run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Owns the FreeType handles and a cache of converted glyphs. open() must have succeeded before
// glyph() is called.
class EmojiFont {
public:
    ~EmojiFont() {
        // The face goes first, since closing the library would also release the faces that belong
        // to it.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    bool open(const std::filesystem::path& file, std::string& error) {
        if (FT_Init_FreeType(&library_) != 0) return error = "cannot start FreeType", false;
        if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0)
            return error = "cannot open the emoji font " + file.string(), false;
        // A colour bitmap font has fixed strikes only: take the largest.
        if (face_->num_fixed_sizes > 0) {
            int best = 0;
            for (int i = 1; i < face_->num_fixed_sizes; ++i)
                if (face_->available_sizes[i].height > face_->available_sizes[best].height) best = i;
            FT_Select_Size(face_, best);
        } else {
            // An outline font can be scaled, so 128 pixels are asked for; the width of 0 means the
            // same as the height.
            FT_Set_Pixel_Sizes(face_, 0, 128);
        }
        return true;
    }
    // The glyph of a code point as a premultiplied canvas; nullptr when the font has none.
    const Canvas* glyph(char32_t code) {
        auto it = glyphs_.find(code);
        if (it != glyphs_.end()) return it->second.get();
        // The empty slot is made before loading, so a glyph that fails is remembered as nullptr
        // and is not loaded again.
        std::unique_ptr<Canvas>& slot = glyphs_[code];
        FT_UInt index = FT_Get_Char_Index(face_, code);
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return nullptr;
        // Outline glyphs are rendered to a coverage bitmap here; colour strikes arrive as bitmaps
        // and skip this.
        if (face_->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return nullptr;
        const FT_Bitmap& bm = face_->glyph->bitmap;
        // A glyph without pixels, such as a space, is treated as missing. This also keeps a zero
        // width out of the divisions in drawEmoji.
        if (bm.width == 0 || bm.rows == 0) return nullptr;
        slot = std::make_unique<Canvas>(static_cast<int>(bm.width), static_cast<int>(bm.rows));
        for (int y = 0; y < slot->h; ++y)
            for (int x = 0; x < slot->w; ++x) {
                // Rows are found through pitch, as a bitmap row may be longer than its visible
                // pixels.
                const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
                Pixel& p = slot->at(x, y);
                if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
                    const unsigned char* s = row + x * 4;
                    // FreeType delivers these pixels in the order blue, green, red, alpha and
                    // already premultiplied, so they are reordered and not multiplied again.
                    p = {s[2] / 255.0f, s[1] / 255.0f, s[0] / 255.0f, s[3] / 255.0f};
                } else {
                    float a = row[x] / 255.0f;
                    // A coverage glyph becomes black with varying alpha. A tint multiplies its
                    // colour by zero and so cannot recolour it.
                    p = {0, 0, 0, a};
                }
            }
        return slot.get();
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::map<char32_t, std::unique_ptr<Canvas>> glyphs_;
};

// Bilinear sample of a premultiplied canvas (transparent outside).
Pixel sample(const Canvas& c, float x, float y) {
    // Pixel centres lie at half positions. x = 0.5 becomes 0 and reads pixel 0 alone, while x =
    // 1.0 becomes 0.5 and mixes pixels 0 and 1 equally.
    x -= 0.5f;
    y -= 0.5f;
    // floor and not a plain cast, which would round negative positions towards zero: -0.3 has to
    // give cell -1 with a fraction of 0.7.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    Pixel out;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            int sx = x0 + dx, sy = y0 + dy;
            // The weight of an outside neighbour is dropped, not shared out, so the glyph's border
            // fades into transparency.
            if (sx < 0 || sy < 0 || sx >= c.w || sy >= c.h) continue;
            float k = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const Pixel& p = c.at(sx, sy);
            out.r += p.r * k, out.g += p.g * k, out.b += p.b * k, out.a += p.a * k;
        }
    return out;
}

// A missing key, a wrong length or a non-number yields the fallback without an error, so a
// mistyped position in the mapping shows up as a default placement.
std::array<float, 2> pair(const json& layer, const char* key, std::array<float, 2> fallback) {
    auto it = layer.find(key);
    if (it == layer.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

float number(const json& layer, const char* key, float fallback) {
    auto it = layer.find(key);
    return it != layer.end() && it->is_number() ? it->get<float>() : fallback;
}

// Tint (multiply), grey (towards the luminance) and alpha of a premultiplied pixel.
Pixel adjust(Pixel p, const Rgba& tint, float grey, float alpha) {
    // Computed from premultiplied channels, so it is scaled by alpha just as they are. With grey
    // at 1, a red of 0.5 turns into 0.15 in all three channels.
    float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
    p.r = (p.r + (l - p.r) * grey) * tint.r;
    p.g = (p.g + (l - p.g) * grey) * tint.g;
    p.b = (p.b + (l - p.b) * grey) * tint.b;
    // Alpha multiplies the colour channels as well, which keeps the pixel premultiplied.
    float a = alpha * tint.a;
    return {p.r * a, p.g * a, p.b * a, p.a * a};
}

// Works backwards from the canvas: for points inside each canvas pixel it finds the matching place
// in the glyph, so rotation and scaling leave no holes.
bool drawEmoji(Canvas& canvas, const json& layer, EmojiFont& font, std::string& error) {
    const std::string code = layer["emoji"].is_string() ? layer["emoji"].get<std::string>() : "";
    char32_t cp = 0;
    try {
        // The text is read as hexadecimal, so "1F33B" gives 127803. An empty or non-string value
        // makes stoul throw and ends in the error below.
        cp = static_cast<char32_t>(std::stoul(code, nullptr, 16));
    } catch (const std::exception&) {
        return error = "emoji \"" + code + "\" is not a hexadecimal code point", false;
    }
    const Canvas* g = font.glyph(cp);
    if (!g) return error = "the emoji font has no glyph U+" + code, false;
    Rgba tint;
    if (layer.contains("tint") && !parseColor(layer["tint"], tint)) return error = "bad tint", false;
    const auto at = pair(layer, "at", {0.5f, 0.5f});
    // Size is a share of the canvas width, and the height follows from the glyph's proportions,
    // even on a canvas that is not square.
    const float width = number(layer, "size", 1.0f) * static_cast<float>(canvas.w);
    const float height = width * static_cast<float>(g->h) / static_cast<float>(g->w);
    const float grey = number(layer, "grey", 0), alpha = number(layer, "alpha", 1);
    const float angle = number(layer, "rotate", 0) * 3.14159265f / 180.0f;
    const bool flip = layer.value("flip", false);
    const float cx = at[0] * static_cast<float>(canvas.w), cy = at[1] * static_cast<float>(canvas.h);
    const float scale = static_cast<float>(g->w) / width;  // source pixels per canvas pixel
    // Shrinking takes more samples per pixel to avoid jagged edges. A glyph 128 wide drawn 50 wide
    // has scale 2.56, so ss is 3 and nine samples are averaged. The cap of 8 bounds the work at
    // 64.
    const int ss = std::clamp(static_cast<int>(std::ceil(scale)), 1, 8);
    const float cs = std::cos(angle), sn = std::sin(angle);
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x) {
            Pixel sum;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    // Offsets from the layer's centre to the middle of a sub-cell; with ss = 2
                    // these lie at 0.25 and 0.75 of the pixel.
                    float px = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(ss) - cx;
                    float py = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(ss) - cy;
                    // Into the glyph's frame: undo the rotation, then the mirror.
                    float gx = px * cs + py * sn, gy = -px * sn + py * cs;
                    if (flip) gx = -gx;
                    // Adding half the size moves the origin from the glyph's centre to its corner;
                    // scale then converts canvas pixels to glyph pixels.
                    Pixel s = sample(*g, (gx + width / 2) * scale, (gy + height / 2) * scale);
                    sum.r += s.r, sum.g += s.g, sum.b += s.b, sum.a += s.a;
                }
            float n = static_cast<float>(ss * ss);
            // Averaging is valid because the samples are premultiplied: transparent ones lower the
            // alpha without darkening the visible colour.
            Pixel p{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            if (p.a <= 0) continue;
            over(canvas.at(x, y), adjust(p, tint, grey, alpha));
        }
    return true;
}

// Signed distance (pixels, negative inside) of a shape centred at the origin.
float shapeDistance(const std::string& shape, float x, float y, float hw, float hh, float radius) {
    if (shape == "ellipse") {
        // Scaled circle: exact enough for anti-aliasing at the sizes drawn.
        float k = std::min(hw, hh);
        float d = std::hypot(x / hw, y / hh);
        return (d - 1) * k;
    }
    // The radius is capped at half the shorter side, where the ends become semicircles. A plain
    // rect uses 0.
    float r = shape == "round" ? std::min(radius, std::min(hw, hh)) : 0;
    float dx = std::fabs(x) - (hw - r), dy = std::fabs(y) - (hh - r);
    // The first term measures from a corner outside, the second gives the negative depth inside.
    // With hw = hh = 10 and r = 0, the point (13, 14) yields 5 and the centre yields -10.
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - r;
}

bool drawShape(Canvas& canvas, const json& layer, std::string& error) {
    const std::string shape = layer["shape"].is_string() ? layer["shape"].get<std::string>() : "";
    if (shape != "rect" && shape != "round" && shape != "ellipse")
        return error = "unknown shape \"" + shape + "\"", false;
    // Both start transparent, so a shape may have a fill, a border, both or neither.
    Rgba fill{0, 0, 0, 0}, border{0, 0, 0, 0};
    if (layer.contains("fill") && !parseColor(layer["fill"], fill)) return error = "bad fill colour", false;
    if (layer.contains("border") && !parseColor(layer["border"], border)) return error = "bad border colour", false;
    const auto at = pair(layer, "at", {0.5f, 0.5f});
    const auto box = pair(layer, "box", {1, 1});
    const float W = static_cast<float>(canvas.w), H = static_cast<float>(canvas.h);
    const float hw = box[0] * W / 2, hh = box[1] * H / 2;
    // A share of the canvas's shorter side, not of the box, whereas line below is in pixels.
    const float radius = number(layer, "radius", 0.15f) * std::min(W, H);
    const float line = number(layer, "line", 0);
    const float speckle = number(layer, "speckle", 0);
    const int furrows = static_cast<int>(number(layer, "furrows", 0));
    const int seed = static_cast<int>(number(layer, "seed", 1));
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x) {
            float px = static_cast<float>(x) + 0.5f - at[0] * W, py = static_cast<float>(y) + 0.5f - at[1] * H;
            float d = shapeDistance(shape, px, py, hw, hh, radius);
            // Turns distance into edge coverage: 1 from half a pixel inside, 0.5 on the edge and 0
            // from half a pixel outside.
            float outer = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (outer <= 0) continue;
            // The same edge moved inwards by the border width: with line = 4, half coverage is
            // reached at d = -4. Without a border the fill runs to the outer edge.
            float inner = line > 0 ? std::clamp(0.5f - (d + line), 0.0f, 1.0f) : 1.0f;
            float shade = 1;
            // Halving the coordinates makes grains of 2 by 2 pixels. A speckle of 0.2 moves the
            // shade between 0.9 and 1.1.
            if (speckle > 0) shade += speckle * (hashNoise(x / 2, y / 2, seed) - 0.5f);
            if (furrows > 0) {
                // Divides the box height into equal bands. Within a band the factor runs from 1 at
                // its edges to 0.64 in the middle.
                float v = (py / (2 * hh) + 0.5f) * static_cast<float>(furrows);
                shade *= 0.82f + 0.18f * std::cos((v - std::floor(v)) * 6.2831853f);
            }
            Rgba f{fill.r * shade, fill.g * shade, fill.b * shade, fill.a};
            // The border below, the fill inside it.
            Pixel p{border.r * border.a * outer, border.g * border.a * outer, border.b * border.a * outer,
                    border.a * outer};
            // Without a line width the border colour is dropped, even when the layer names one.
            if (line <= 0) p = {};
            float fa = f.a * inner * outer;
            // Clamped because the speckle can lift a channel above 1. The border lies under the
            // whole shape, so a translucent fill lets its colour show through.
            over(p, {std::clamp(f.r, 0.0f, 1.0f) * fa, std::clamp(f.g, 0.0f, 1.0f) * fa,
                     std::clamp(f.b, 0.0f, 1.0f) * fa, fa});
            over(canvas.at(x, y), p);
        }
    return true;
}

bool writePng(const Canvas& canvas, const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> bytes(canvas.px.size() * 4);
    for (std::size_t i = 0; i < canvas.px.size(); ++i) {
        const Pixel& p = canvas.px[i];
        float a = std::clamp(p.a, 0.0f, 1.0f);
        // Divides alpha out again, since PNG stores straight colour. A channel of 0.25 at alpha
        // 0.5 becomes 0.5 and is stored as 128; a fully transparent pixel gives 0 without a
        // division.
        auto straight = [&](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(a > 0 ? v / a : 0.0f, 0.0f, 1.0f) * 255));
        };
        bytes[i * 4 + 0] = straight(p.r);
        bytes[i * 4 + 1] = straight(p.g);
        bytes[i * 4 + 2] = straight(p.b);
        bytes[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
    // libpng's simplified interface expects a zeroed structure with the version set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.w);
    image.height = static_cast<png_uint_32>(canvas.h);
    image.format = PNG_FORMAT_RGBA;
    std::error_code ec;
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed write just below.
    std::filesystem::create_directories(file.parent_path(), ec);
    // A row stride of 0 stands for tightly packed rows, which is how bytes is laid out.
    if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr))
        return error = "cannot write " + file.string() + ": " + image.message, false;
    return true;
}

// "{key}" in every string of a value replaced by the binding's text.
json substitute(const json& value, const json& binding) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        for (const auto& [key, text] : binding.items()) {
            if (!text.is_string()) continue;
            const std::string token = "{" + key + "}", with = text.get<std::string>();
            // The search goes on behind the inserted text, so a binding whose text contains its
            // own token does not loop forever.
            for (std::size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + with.size()))
                s.replace(at, token.size(), with);
        }
        return s;
    }
    if (value.is_array() || value.is_object()) {
        json out = value;
        // Recurses into array elements and object values; object keys stay as they are, and so do
        // numbers and booleans.
        for (auto it = out.begin(); it != out.end(); ++it) *it = substitute(*it, binding);
        return out;
    }
    return value;
}

bool renderEntry(const json& entry, const std::filesystem::path& outFolder, EmojiFont& font, std::string& error) {
    const std::string path = entry.value("path", "");
    // The path becomes part of a file name below outFolder, so it is checked before anything is
    // drawn.
    if (!engine::Resources::safePath(path)) return error = "bad sprite path \"" + path + "\"", false;
    const auto size = pair(entry, "size", {100, 100});
    const int w = static_cast<int>(size[0]), h = static_cast<int>(size[1]);
    // Tested after the cut to whole pixels, so a width of 0.9 counts as 0 and is refused. The
    // upper bound limits the memory for a canvas.
    if (w < 1 || h < 1 || w > 2048 || h > 2048) return error = path + ": bad size", false;
    Canvas canvas(w, h);
    const auto layers = entry.find("layers");
    if (layers == entry.end() || !layers->is_array()) return error = path + ": no layers", false;
    for (const json& layer : *layers) {
        // A layer with both keys is drawn as an emoji. In the last branch the comma expression
        // sets the message and yields false.
        bool ok = layer.contains("emoji")   ? drawEmoji(canvas, layer, font, error)
                  : layer.contains("shape") ? drawShape(canvas, layer, error)
                                            : (error = "a layer is neither an emoji nor a shape", false);
        if (!ok) return error = path + ": " + error, false;
    }
    // Reached when all layers succeeded, so a failed layer writes no half-painted picture.
    return writePng(canvas, outFolder / (path + ".png"), error);
}

}  // namespace

Result render(const std::filesystem::path& mapping, const std::filesystem::path& outFolder,
              const std::filesystem::path& emojiFont) {
    Result result;
    std::ifstream in(mapping);
    // The false turns parse exceptions off; bad JSON comes back as a discarded value and is caught
    // in the next condition.
    json doc = json::parse(in, nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object() || !doc["sprites"].is_array()) {
        result.errors.push_back("cannot read the mapping " + mapping.string());
        return result;
    }
    // The caller's font takes precedence over the one named in the mapping's "sources".
    std::filesystem::path fontFile = emojiFont;
    if (fontFile.empty() && doc["sources"].is_object() && doc["sources"]["emoji"].is_object())
        fontFile = doc["sources"]["emoji"].value("file", "");
    EmojiFont font;
    std::string error;
    if (!font.open(fontFile, error)) {
        result.errors.push_back(error);
        return result;
    }
    for (const json& entry : doc["sprites"]) {
        std::vector<json> made;
        if (entry.contains("each") && entry["each"].is_array()) {
            json recipe = entry;
            recipe.erase("each");
            // With the path "crop_{n}" and bindings n = "1" and n = "2", this makes crop_1 and
            // crop_2. An empty list makes no picture at all.
            for (const json& binding : entry["each"]) made.push_back(substitute(recipe, binding));
        } else {
            made.push_back(entry);
        }
        for (const json& one : made) {
            if (renderEntry(one, outFolder, font, error))
                ++result.written;
            else
                result.errors.push_back(error);
        }
    }
    return result;
}

}  // namespace PictureSet
