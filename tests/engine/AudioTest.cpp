/*
 * Checks how AudioSource reports to the headless audio backend, and how a clip's length is read
 * from an Ogg file. The fixture runs a manually stepped engine over the test data folder; a test
 * asks a source to play, steps frames, then reads the backend's recorded entries. Those entries
 * are the evidence of what would have been heard, while isPlaying shows the source's own state.
 * The last test needs no engine and writes its own files.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <vector>

namespace engine {
namespace {

using Kind = HeadlessAudio::Kind;

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() : e(options()) {}
    static EngineOptions options() {
        auto o = enginetest::manualOptions();
        o.assetsRoot = NURUFARM_TEST_DATA;
        return o;
    }
    // Needs the engine's current backend to be the headless one, since the pointer is used
    // unchecked.
    HeadlessAudio& audio() { return *AudioSystem::of(e).headless(); }
    AudioSource* source(const char* object, const char* clip, bool playOnAwake = false) {
        GameObject* g = GameObject::create(object);
        // The object stays inactive while the component is added and filled in, so activation
        // finds clip and playOnAwake already set. A test that wants play on awake sees the play as
        // soon as this returns.
        g->setActive(false);
        auto* s = g->addComponent<AudioSource>();
        s->clip = clip;
        s->playOnAwake = playOnAwake;
        g->setActive(true);
        return s;
    }
    Engine e;
};

TEST_F(AudioFixture, PlaysAreRecordedAndAClipPlaysForItsLength) {
    auto clip = Resources::load<AudioClip>("sound/beep");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->silent());
    EXPECT_NEAR(clip->length, 0.25f, 1e-4f);

    AudioSource* s = source("audio_open", "sound/beep");
    EXPECT_EQ(s->clipName(), "beep");
    s->play();
    EXPECT_TRUE(s->isPlaying());
    // Ten frames at 60 a second are 0.17 s, still inside the clip's 0.25 s.
    e.step(10);
    EXPECT_TRUE(s->isPlaying());
    e.step(10);
    EXPECT_FALSE(s->isPlaying());  // 0.33 s > 0.25 s
    s->playOneShot(clip, 0.4f);
    // One play and one one-shot both count as plays.
    EXPECT_EQ(audio().plays("beep", "audio_open"), 2);
    EXPECT_EQ(audio().entries().back().kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(audio().entries().back().volume, 0.4f);
}

TEST_F(AudioFixture, ADisabledSourceIsSilentWhateverIsAsked) {
    AudioSource* s = source("milk", "sound/beep");
    // Looping rules out the clip's end as the reason for the stop below.
    s->loop = true;
    s->play();
    EXPECT_TRUE(s->isPlaying());
    s->setEnabled(false);  // stops it
    EXPECT_FALSE(s->isPlaying());
    s->play();
    s->playOneShot("sound/beep");
    e.step(5);
    EXPECT_EQ(audio().plays("beep"), 1);
    // Just the first play and the stop: requests made while disabled leave no entry.
    ASSERT_EQ(audio().entries().size(), 2u);
    EXPECT_EQ(audio().entries().back().kind, Kind::Stop);

    s->gameObject()->setActive(false);
    s->setEnabled(true);
    s->play();
    EXPECT_EQ(audio().plays("beep"), 1);  // still silent on an inactive object
}

TEST_F(AudioFixture, PlayOnAwakeVolumeMutePauseAndClipsWithoutAFile) {
    AudioSource* music = source("MainCamera", "sound/beep", true);
    music->loop = true;
    EXPECT_EQ(audio().plays("beep"), 1);
    music->volume = 0.5f;
    e.step(3);
    // A mute reaches the backend as a volume of 0, not as an entry of its own kind.
    music->mute = true;
    e.step(1);
    std::vector<float> volumes;
    for (const auto& entry : audio().entries())
        if (entry.kind == Kind::Volume) volumes.push_back(entry.volume);
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.0f}));  // each change once
    AudioSource* rain = source("rain_small", "sound/beep");
    rain->volume = 0;  // follows the rain while not playing too
    e.step(1);
    EXPECT_EQ(audio().entries().back().kind, Kind::Volume);
    EXPECT_EQ(audio().entries().back().source, "rain_small");
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->unPause();
    EXPECT_TRUE(music->isPlaying());
    e.step(120);
    EXPECT_TRUE(music->isPlaying());  // looping

    // Capturing starts before the source is made, so a complaint while finding the clip would be
    // seen too.
    enginetest::CapturedLog log;
    AudioSource* silent = source("sound", "NUbuSound/2-4_26");
    silent->play();
    // The play is recorded under the last part of the clip's path, though there is nothing to
    // hear.
    EXPECT_EQ(audio().plays("2-4_26", "sound"), 1);
    EXPECT_TRUE(silent->currentClip()->silent());
    e.step(1);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_TRUE(log.lines.empty());
}

// An Ogg file's length comes from its rate near the start and its last page's position near
// the end, however much lies between them.
TEST(AudioClipLength, AnOggFileIsMeasuredFromItsEnds) {
    TempFolder temp;
    auto page = [](std::uint64_t granule) {
        std::vector<unsigned char> p = {'O', 'g', 'g', 'S', 0, 0};
        // The position is a 64-bit little-endian number at byte 6 of the page header, whose fixed
        // part is 27 bytes long.
        for (int i = 0; i < 8; ++i) p.push_back(static_cast<unsigned char>(granule >> (8 * i)));
        p.resize(27, 0);
        return p;
    };
    std::vector<unsigned char> bytes = page(0);
    const unsigned char id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};  // 44,100 Hz
    bytes.insert(bytes.end(), std::begin(id), std::end(id));
    for (std::size_t middle : {std::size_t{100}, std::size_t{300'000}}) {
        std::vector<unsigned char> file = bytes;
        file.resize(file.size() + middle, 0x55);
        // 154,350 samples at 44,100 a second are 3.5 s.
        const std::vector<unsigned char> last = page(44'100 * 3 + 22'050);
        file.insert(file.end(), last.begin(), last.end());
        // Bytes after the last header force a search backwards for it; the filler 0x55 can't be
        // mistaken for "OggS".
        file.resize(file.size() + 200, 0x55);
        const auto path = temp.path() / ("clip-" + std::to_string(middle) + ".ogg");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        EXPECT_NEAR(AudioClip::fileLength(path), 3.5f, 1e-4f) << middle;
    }
}

}  // namespace
}  // namespace engine
