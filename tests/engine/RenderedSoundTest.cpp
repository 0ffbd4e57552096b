// Clips from the rendered sounds: a clip path without a file under resources/ is read from
// the sounds folder the engine was given; one with neither stays silent.
#include <gtest/gtest.h>

#include <fstream>

#include "TestEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "tests/support/TempFolder.h"

namespace {

void writeFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "RIFF";
}

TEST(RenderedSoundTest, ResourcesComeFirstThenRenderedSoundsThenSilence) {
    TempFolder assets, sounds;
    writeFile(assets.path() / "resources/sound/button.ogg");
    writeFile(sounds.path() / "sound/button.wav");
    writeFile(sounds.path() / "sound/slot/背景音樂.wav");
    writeFile(assets.path() / "secret.wav");
    engine::EngineOptions o = enginetest::manualOptions();
    o.assetsRoot = assets.path();
    o.soundsRoot = sounds.path();
    engine::Engine eng(std::move(o));

    using engine::AudioClip;
    using engine::Resources;
    EXPECT_EQ(Resources::load<AudioClip>("sound/button")->file, assets.path() / "resources/sound/button.ogg");
    EXPECT_EQ(Resources::load<AudioClip>("sound/slot/背景音樂")->file, sounds.path() / "sound/slot/背景音樂.wav");
    EXPECT_TRUE(Resources::load<AudioClip>("sound/none")->silent());
    // A path that climbs out of the sounds folder reads as missing.
    EXPECT_TRUE(Resources::load<AudioClip>("../" + assets.path().filename().string() + "/secret")->silent());
}

}  // namespace
