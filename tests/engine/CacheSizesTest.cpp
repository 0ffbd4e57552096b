// The caches' reports: drawing a picture or a text, playing a clip and loading a prefab make
// their cache grow by what they hold, once; a second use adds nothing.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/CacheSizes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// Draws through the interface fixture's engine and canvas, then compares whole CacheSize values,
// so name, entry count and bytes must agree together.
class CacheSizes : public enginetest::InterfaceFixture {
protected:
    // An unknown name records a failure and yields an empty CacheSize, so the test goes on instead
    // of crashing.
    CacheSize of(const std::string& name) {
        for (const CacheSize& size : cacheSizes(eng))
            if (size.name == name) return size;
        ADD_FAILURE() << "no cache " << name;
        return {};
    }
    // The size is in canvas units, drawn at half scale: 80 x 40 becomes 40 x 20 pixels. Nothing is
    // drawn until the next step.
    Image* picture(const char* name, Vector2 at) {
        Image* img = image(root_, name, at, {80, 40});
        img->sprite = Resources::load<Sprite>("pictures/red_8x4");
        return img;
    }
    Text* text(const char* name, Vector2 at, const char* shown) {
        GameObject* g = GameObject::createRect(name, root_->transform());
        rect(g)->setSizeDelta({200, 100});
        rect(g)->setAnchoredPosition(at);
        auto* t = g->addComponent<Text>();
        t->text = shown;
        t->fontSize = 40;
        t->color = Color::red();
        return t;
    }
    // Parent of the pictures and texts. The base fixture is constructed before this initializer
    // runs, so its engine is there to build the canvas in.
    GameObject* root_ = canvas("c");
};

TEST_F(CacheSizes, TheEngineListsEachOfItsCaches) {
    std::vector<std::string> names;
    for (const CacheSize& size : cacheSizes(eng)) names.push_back(size.name);
    // Comparing vectors fixes the order of the list as well as its names.
    EXPECT_EQ(names, (std::vector<std::string>{"pictures", "glyphs", "scaled", "atlas", "sounds", "prefabs"}));
}

TEST(CacheSizesWithoutDrawing, AnEngineWithoutPainterOrSoundListsItsCachesEmpty) {
    // This test avoids the fixture because it needs an engine with nothing set up for drawing; the
    // caches must still be listed, with zeros.
    Engine bare(enginetest::manualOptions());
    const std::vector<CacheSize> sizes = cacheSizes(bare);
    EXPECT_EQ(sizes.size(), 6u);
    for (const CacheSize& size : sizes) {
        EXPECT_EQ(size.entries, 0u) << size.name;
        EXPECT_EQ(size.bytes, 0u) << size.name;
    }
}

TEST_F(CacheSizes, APictureIsDecodedWhenFirstDrawnAndHeldOnce) {
    picture("first", {-100, 0});
    EXPECT_EQ(of("pictures"), (CacheSize{"pictures", 0, 0})) << "loading a sprite decodes nothing";
    eng.step();
    EXPECT_EQ(of("pictures"), (CacheSize{"pictures", 1, 8 * 4 * 4})) << "the 8 x 4 picture, 4 bytes a pixel";
    const CacheSize scaled = of("scaled");
    EXPECT_EQ(scaled.entries, 1u) << "drawn at 40 x 20 pixels";
    EXPECT_EQ(scaled.bytes, 40u * 20 * 4);
    // Another frame with nothing new, so that growth from mere redrawing would show in the checks
    // below.
    eng.step();
    picture("second", {100, 0});
    eng.step();
    EXPECT_EQ(of("pictures"), (CacheSize{"pictures", 1, 8 * 4 * 4})) << "a second sprite of it draws the same pixels";
    EXPECT_EQ(of("scaled"), scaled) << "and at the same size the same copy";
}

TEST_F(CacheSizes, AGlyphIsMadeOncePerCharacterSizeAndColour) {
    text("one", {0, 200}, "努");
    eng.step();
    // The canvas is drawn at half its units: 40 units are 20 pixels.
    const Font::Raster raster = font->rasterize(U'努', 20);
    // An empty raster would make the byte count 0, and the checks of bytes below would prove
    // nothing.
    ASSERT_GT(raster.width, 0);
    const std::size_t glyph = static_cast<std::size_t>(raster.width) * raster.height * 4;
    EXPECT_EQ(of("glyphs"), (CacheSize{"glyphs", 1, glyph}));
    // The same character twice more, in the same size and colour, must reuse the one entry.
    text("two", {0, -200}, "努努");
    eng.step();
    EXPECT_EQ(of("glyphs"), (CacheSize{"glyphs", 1, glyph}));
    text("three", {0, 0}, "努")->color = Color::fromBytes(0, 0, 255);
    eng.step();
    EXPECT_EQ(of("glyphs"), (CacheSize{"glyphs", 2, 2 * glyph})) << "a colour of its own";
}

TEST_F(CacheSizes, PackedPicturesCountInTheAtlasPagesAndALargeOneOnItsOwn) {
    // A painter of its own, so that the atlas holds nothing from the fixture's drawing.
    auto packed = SdlPainter::windowOnSurface(64, 32);
    ASSERT_TRUE(packed);
    auto atlas = [&] {
        for (const CacheSize& size : packed->cacheSizes())
            if (size.name == "atlas") return size;
        return CacheSize{};
    };
    const CacheSize first = atlas();
    ASSERT_EQ(first.entries, 1u) << "the page of the flat colour's pixel";
    EXPECT_GE(first.bytes, 1024u * 1024 * 4) << "a page is held whole";
    // Opaque white pixels, 4 bytes each: 64 bytes for the small picture and 8,800 for the wide
    // one.
    const std::vector<std::uint8_t> small(4 * 4 * 4, 255), wide(1100 * 2 * 4, 255);
    const TextureId in = packed->createTexture(4, 4, small.data());
    const TextureId own = packed->createTexture(1100, 2, wide.data());
    // Bytes are equal too: a page counts at its full size however much of it is filled.
    EXPECT_EQ(atlas(), first) << "the small one goes on the page there is";
    EXPECT_EQ(packed->textureBytes(in), 0u) << "counted in the page";
    EXPECT_EQ(packed->textureBytes(own), 1100u * 2 * 4) << "too wide for a page";
}

TEST_F(CacheSizes, AClipIsDecodedWhenFirstPlayedAndHeldOnce) {
    // Must be set before the device is opened, because SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A clip already in the mixer's format (44100 Hz, 16-bit, stereo), so its samples are kept as
    // they are: 441 frames of 4 bytes.
    const auto file = std::filesystem::temp_directory_path() / ("nurufarm_clip_" + std::to_string(::getpid()) + ".wav");
    {
        // 441 frames are a hundredth of a second, 1,764 bytes of samples.
        constexpr std::uint32_t frames = 441, data = frames * 4;
        // The stream lives in this block alone, so the file is flushed and closed before anything
        // reads it.
        std::ofstream out(file, std::ios::binary);
        // WAV numbers are little-endian: the lowest byte goes first, whatever the machine's own
        // order.
        auto word = [&](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        out << "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 36 of remaining header plus the samples.
        word(36 + data, 4);
        out << "WAVEfmt ";
        // The format chunk: 16 bytes long, plain PCM, 2 channels, the rate, bytes a second, 4
        // bytes a frame and 16 bits a sample.
        word(16, 4), word(1, 2), word(2, 2), word(44100, 4), word(44100 * 4, 4), word(4, 2), word(16, 2);
        out << "data";
        word(data, 4);
        for (std::uint32_t i = 0; i < frames * 2; ++i) word(i * 37 % 4000, 2);
    }
    auto& audio = AudioSystem::of(eng);
    EXPECT_EQ(of("sounds"), (CacheSize{"sounds", 0, 0})) << "heard nowhere, nothing is decoded";
    audio.setBackend(std::make_unique<SdlAudio>());
    // The cast relies on the backend installed on the line before. A machine that can't open even
    // the dummy device skips the rest.
    if (!static_cast<SdlAudio&>(audio.backend()).open()) GTEST_SKIP() << "no dummy sound device";
    AudioClip clip;
    clip.name = "clip";
    clip.file = file;
    AudioClip unreadable;
    unreadable.name = "unreadable";
    unreadable.file = file.string() + ".missing";
    // Opening the device and describing clips decodes nothing; the first play does.
    EXPECT_EQ(of("sounds"), (CacheSize{"sounds", 0, 0}));
    audio.backend().play(1, "a", clip, 1, false);
    audio.backend().play(2, "b", unreadable, 1, false);
    // Both clips were played, but the one whose file is missing leaves no entry, not even an empty
    // one.
    EXPECT_EQ(of("sounds"), (CacheSize{"sounds", 1, 441 * 4}));
    // Another source, a one-shot and a looped replay all share the samples already decoded.
    audio.backend().playOneShot(2, "b", clip, 1);
    audio.backend().play(1, "a", clip, 1, true);
    EXPECT_EQ(of("sounds"), (CacheSize{"sounds", 1, 441 * 4}));
    // The backend was handed the two local clips, so it is replaced before they go out of scope
    // and before the file is removed.
    audio.setBackend(nullptr);
    std::filesystem::remove(file);
}

TEST_F(CacheSizes, APrefabIsCountedOnceAndAMissingOneNotAtAll) {
    EXPECT_EQ(of("prefabs"), (CacheSize{"prefabs", 0, 0}));
    auto panel = eng.resources().get<Prefab>("ui/panel");
    ASSERT_TRUE(panel);
    // The result is ignored on purpose: what matters is that a failed lookup adds no entry to the
    // count below.
    eng.resources().get<Prefab>("ui/none");
    const std::size_t bytes = panel->heldBytes();
    // At least the texts of the file's names and values.
    EXPECT_GT(bytes, std::filesystem::file_size(panel->file) / 2);
    EXPECT_EQ(of("prefabs"), (CacheSize{"prefabs", 1, bytes}));
    eng.resources().get<Prefab>("ui/panel");
    EXPECT_EQ(of("prefabs"), (CacheSize{"prefabs", 1, bytes}));
    auto dialog = eng.resources().get<Prefab>("ui/test_dialog");
    ASSERT_TRUE(dialog);
    // The cache's total must be the sum of what each prefab says it holds.
    EXPECT_EQ(of("prefabs"), (CacheSize{"prefabs", 2, bytes + dialog->heldBytes()}));
}

}  // namespace
