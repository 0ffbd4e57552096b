#pragma once
// A TrueType font at any whole pixel size (one face, set to the size asked for; each size's
// metrics and advances are kept), with
// the metrics text layout needs and white glyph rasters that text drawing tints.
// The default is the Chinese-capable WenQuanYi Micro Hei of Debian's fonts-wqy-microhei;
// the game passes the font path from its settings.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

class Font {
public:
    static constexpr const char* defaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // nullptr when the file cannot be opened as a font (reason in the log).
    static std::shared_ptr<Font> open(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct Metrics {
        float ascent = 0;      // baseline below the line top
        float height = 0;      // ascent + descent
        float lineHeight = 0;  // distance between baselines at line spacing 1
    };
    Metrics metrics(int size);
    // Horizontal advance of one character (0 for control characters).
    float advance(char32_t c, int size);

    // Coverage of one glyph as white RGBA pixels; the raster's top-left corner sits at
    // the pen position on the line top.
    struct Raster {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };
    Raster rasterize(char32_t c, int size);

    const std::string& path() const { return path_; }

private:
    explicit Font(std::string path) : path_(std::move(path)) {}
    _TTF_Font* at(int size);

    std::string path_;
    // Opened once: a face per size held the font's tables again for every size in use.
    _TTF_Font* face_ = nullptr;
    int size_ = 0;
    std::map<int, Metrics> metrics_;
    std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace engine
