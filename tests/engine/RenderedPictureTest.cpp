// Sprites from the rendered pictures: a sprite path without a PNG under resources/ is read
// from the pictures folder the engine was given, one with neither stays a placeholder.
#include <gtest/gtest.h>

#include <fstream>

#include "TestEngine.h"
#include "engine/draw/Sprite.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// The head of a PNG of the size (all a sprite reads of its file).
void writePngHead(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (int v : {width, height}) {
        const char be[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                            static_cast<char>(v)};
        out.write(be, 4);
    }
}

class RenderedPictureTest : public testsupport::CleanWorld {
protected:
    engine::EngineOptions options(bool withPictures) {
        engine::EngineOptions o = enginetest::manualOptions();
        o.assetsRoot = assets.path();
        if (withPictures) o.picturesRoot = pictures.path();
        return o;
    }
    TempFolder assets, pictures;
};

TEST_F(RenderedPictureTest, ResourcesComeFirstThenRenderedPicturesThenPlaceholders) {
    writePngHead(assets.path() / "resources/ui/warning.png", 64, 64);
    writePngHead(pictures.path() / "ui/warning.png", 100, 100);
    writePngHead(pictures.path() / "crop_growth_state/Seed_Oranges/1.png", 100, 100);
    writePngHead(assets.path() / "secret.png", 100, 100);
    engine::Engine eng(options(true));

    engine::SpritePtr own = engine::SpriteLoader::load("ui/warning");
    EXPECT_EQ(own->rect.w, 64) << "a picture under resources/ wins over a rendered one";
    engine::SpritePtr rendered = engine::SpriteLoader::load("crop_growth_state/Seed_Oranges/1");
    ASSERT_FALSE(rendered->isPlaceholder());
    EXPECT_EQ(std::filesystem::path(rendered->file), pictures.path() / "crop_growth_state/Seed_Oranges/1.png");
    EXPECT_EQ(rendered->size().x, 1.0f) << "drawn at the placeholder's size";
    EXPECT_TRUE(engine::SpriteLoader::load("crop_growth_state/Seed_Oranges/2")->isPlaceholder());
    // A path that climbs out of the pictures folder reads as missing.
    EXPECT_TRUE(engine::SpriteLoader::load("../" + assets.path().filename().string() + "/secret")->isPlaceholder());
}

TEST_F(RenderedPictureTest, WithoutAPicturesFolderEverySpriteWithoutAFileIsAPlaceholder) {
    writePngHead(pictures.path() / "Nubu/elf_happy.png", 100, 100);
    engine::Engine eng(options(false));
    EXPECT_TRUE(engine::SpriteLoader::load("Nubu/elf_happy")->isPlaceholder());
}

}  // namespace
