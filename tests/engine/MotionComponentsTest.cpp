/*
 * Checks that motion, physics, animation and audio components can be filled from JSON through the
 * registry, and that the SDL audio backend accepts a full round of calls. The first test is a
 * table of type, field, value and expected verdict, each read into a newly created component. The
 * second has no result to compare and passes by getting through the calls.
 */
#include "engine/MotionComponents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "TestEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

TEST(MotionComponents, DataSetsTheFieldsOfEveryRegisteredType) {
    Engine e(enginetest::manualOptions());
    registerMotionComponents(e.registry());
    // `ok` is the expected return of the reader. The refused rows show how strict it is: a burst
    // count must be whole (2.5 fails), an unknown key such as "colour" is an error, and the number
    // 1 doesn't stand for true.
    struct Case {
        const char* type;
        const char* field;
        const char* json;
        bool ok;
    } cases[] = {
        {"ParticleSystem", "bursts", R"([[0, 5], [0.5, 3]])", true},
        {"ParticleSystem", "bursts", R"([[0, 2.5]])", false},
        {"ParticleSystem", "colorOverLifetime", R"({"alpha": [[0, 1], [1, 0]]})", true},
        {"ParticleSystem", "simulationSpace", "1", true},
        {"ParticleSystem", "startColor", R"("#ff000080")", true},
        {"ParticleSystem", "sortingOrder", "12", true},
        {"LineRenderer", "positions", "[[0, 0, 0], [1, 2, 0]]", true},
        {"LineRenderer", "colorGradient", R"({"color": [[0, "#ffffff"]], "alpha": [[0, 1], [1, 0]]})", true},
        {"LineRenderer", "colorGradient", R"({"colour": []})", false},
        {"AudioSource", "clip", R"("NUbuSound/2-4_26")", true},
        {"Rigidbody2D", "constraints", "4", true},
        {"BoxCollider2D", "isTrigger", "true", true},
        {"BoxCollider2D", "size", "[2, 3]", true},
        {"CapsuleCollider2D", "vertical", "1", false},
        {"PolygonCollider2D", "points", "[[0, 0], [1, 0], [0, 1]]", true},
        {"SphereCollider", "center", "[0, 1, 0]", true},
        {"Animator", "controller", R"("anim/bug")", true},
        {"SkeletalPuppet", "meshes", R"(["body", "face"])", true},
    };
    for (const Case& c : cases) {
        const ComponentType* type = e.registry().find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const FieldInfo* field = type->field(c.field);
        ASSERT_NE(field, nullptr) << c.type << "." << c.field;
        // A new component for each row, so that no value carries over from the row before.
        auto made = type->create();
        std::string error;
        EXPECT_EQ(field->read(*made, nlohmann::json::parse(c.json), FieldContext{}, error), c.ok)
            << c.type << "." << c.field << ": " << error;
    }
    // The table checks only whether a value is accepted; this checks that it lands in the field.
    // In [0.5, 3] the second number is the count.
    auto p = e.registry().find("ParticleSystem")->create();
    std::string error;
    e.registry().find("ParticleSystem")->field("bursts")->read(*p, nlohmann::json::parse("[[0.5, 3]]"), {}, error);
    EXPECT_EQ(static_cast<ParticleSystem&>(*p).bursts[0].count, 3);
}

TEST(SdlAudio, PlaysThroughTheMixerOrStaysSilentWithoutADevice) {
    // Has to come before the audio object is made, because SDL reads the variable when it picks
    // its driver. The dummy driver lets the test run on machines without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioClip clip;
    clip.name = "beep";
    clip.file = std::string(NURUFARM_TEST_DATA) + "/resources/sound/beep.wav";
    // The length is taken from the file itself, so it can't disagree with the sound.
    clip.length = AudioClip::fileLength(clip.file);
    SdlAudio audio;
    audio.play(1, "audio_open", clip, 0.5f, false);
    audio.playOneShot(1, "audio_open", clip, 1.0f);
    audio.setVolume(1, "audio_open", 0.2f);
    audio.pause(1, "audio_open");
    audio.resume(1, "audio_open");
    audio.stop(1, "audio_open");
    // A clip with no file set, played under a different id and name from the calls above.
    AudioClip silent;
    audio.play(2, "sound", silent, 1.0f, true);  // no file: nothing to play, no error
    SUCCEED();
}

}  // namespace
}  // namespace engine
