// The sound tool: each kind of recipe renders a clip of its length that is not silent, a
// looped clip runs on into its start, a broken recipe is an error, and a second run renders
// only what changed.
#include "tools/SoundSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "tests/support/TempFolder.h"

namespace {

using json = nlohmann::json;

constexpr int kRate = 22050;

struct Wav {
    int rate = 0;
    std::vector<float> samples;
};

// Reads 16-bit samples after a 44-byte header and counts each as one step in time, so lengths
// worked out from it hold for one channel. A shorter file gives rate 0 and no samples, which the
// check of the rate catches.
Wav readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    if (d.size() < 44) return w;
    w.rate = d[24] | d[25] << 8 | d[26] << 16 | d[27] << 24;
    // The low byte comes first: 0x00 0x80 makes 32768, which the cast turns into -32768 and the
    // division into -1. The condition leaves out an odd last byte.
    for (std::size_t at = 44; at + 1 < d.size(); at += 2)
        w.samples.push_back(static_cast<std::int16_t>(d[at] | d[at + 1] << 8) / 32768.0f);
    return w;
}

// Root mean square over from up to but not including to, and 0 for an empty range. The caller
// keeps to within the samples.
float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

class SoundSetTest : public ::testing::Test {
protected:
    // Writes the mapping anew but renders into the same folder, so a second call in one test meets
    // the clips of the first. The stream is a temporary, closed at the end of its statement, so
    // the mapping is complete on disk before it is read.
    SoundSet::Result render(const json& sounds) {
        json doc = {{"sources", {{"font", {{"file", "/usr/share/sounds/sf2/TimGM6mb.sf2"}}}}},
                    {"rate", kRate},
                    {"sounds", sounds}};
        std::ofstream(mapping.file("sounds.json")) << doc.dump();
        return SoundSet::render(mapping.file("sounds.json"), out.path());
    }
    std::filesystem::path file(const std::string& clip) const { return out.path() / (clip + ".wav"); }
    // GoogleTest builds a new fixture for each test, so no clips carry over from one test to the
    // next.
    TempFolder mapping, out;
};

// The expected lengths come from these numbers. Four beats at tempo 120 last 2 s; ticks of 0.03 s
// starting at 0, 0.1 and 0.2 s end at 0.23 s.
const json kRecipes = {
    {"music/loop",
     {{"notes",
       {{"tempo", 120},
        {"tracks",
         {{{"program", 0}, {"notes", "C4/1 E4/1 G4/1 C5/1"}}, {{"drums", true}, {"notes", "36/1 38/1 36/1 38/1"}}}}}},
      {"loop", true}}},
    {"effect/pluck", {{"notes", {{"tempo", 240}, {"tracks", {{{"program", 45}, {"notes", "C6/0.5"}}}}}}}},
    {"effect/rain", {{"noise", {{"length", 2}, {"lowpass", 3000}, {"drops", 40}}}, {"loop", true}}},
    {"effect/tick", {{"chirp", {{"from", 3000}, {"to", 1500}, {"length", 0.03}, {"repeat", 3}, {"every", 0.1}}}}},
};

TEST_F(SoundSetTest, EachKindRendersAClipOfItsLengthThatIsNotSilent) {
    const SoundSet::Result result = render(kRecipes);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.rendered, 4);
    struct Case {
        const char* clip;
        float minSeconds, maxSeconds;
    };
    // The pluck's half beat at tempo 240 is 0.125 s, but its range leaves room for the note to
    // ring on. The rain asks for 2 s and, being looped, has to come out shorter, at 1.76 s at
    // most.
    for (const Case& c : {Case{"music/loop", 2.0f, 2.0f}, Case{"effect/pluck", 0.05f, 2.2f},
                          Case{"effect/rain", 1.5f, 1.76f}, Case{"effect/tick", 0.22f, 0.24f}}) {
        SCOPED_TRACE(c.clip);
        const Wav w = readWav(file(c.clip));
        ASSERT_EQ(w.rate, kRate);
        const float seconds = static_cast<float>(w.samples.size()) / kRate;
        EXPECT_GE(seconds, c.minSeconds - 0.001f);
        EXPECT_LE(seconds, c.maxSeconds + 0.001f);
        // The engine's own reading of the file has to agree with the count of samples.
        EXPECT_NEAR(engine::AudioClip::fileLength(file(c.clip)), seconds, 0.001f);
        EXPECT_GT(rms(w.samples, 0, w.samples.size()), 0.02f);
    }
    // The loop's first beat is heard from its first sample, and its end meets its start
    // without a click: the jump across the seam is no larger than the steps inside it.
    for (const char* looped : {"music/loop", "effect/rain"}) {
        SCOPED_TRACE(looped);
        const Wav w = readWav(file(looped));
        // The first tenth of a second, 2205 samples: a loop that began with a silent gap would
        // fail here.
        EXPECT_GT(rms(w.samples, 0, kRate / 10), 0.01f);
        float largestStep = 0;
        for (std::size_t i = 1; i < w.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(w.samples[i] - w.samples[i - 1]));
        EXPECT_LE(std::fabs(w.samples.front() - w.samples.back()), largestStep);
    }
}

TEST_F(SoundSetTest, ABrokenRecipeIsAnErrorNamingItsClip) {
    const json broken = {
        {"no/kind", {{"loop", true}}},
        {"two/kinds", {{"chirp", json::object()}, {"noise", json::object()}}},
        {"bad/pitch", {{"notes", {{"tracks", {{{"program", 0}, {"notes", "H4/1"}}}}}}}},
        {"bad/beats", {{"notes", {{"tracks", {{{"program", 0}, {"notes", "C4"}}}}}}}},
        {"bad/program", {{"notes", {{"tracks", {{{"program", 200}, {"notes", "C4/1"}}}}}}}},
        {"program/named", {{"notes", {{"tracks", {{{"program", "piano"}, {"notes", "C4/1"}}}}}}}},
        {"only/rests", {{"notes", {{"tracks", {{{"program", 0}, {"notes", "r/1"}}}}}}}},
        {"too/long", {{"noise", {{"length", 600}}}}},
        {"bad/chirp", {{"chirp", {{"from", 20000}}}}},
        {"../outside", {{"chirp", json::object()}}},
    };
    const SoundSet::Result result = render(broken);
    EXPECT_EQ(result.rendered, 0);
    // One error for each recipe, so a broken one does not end the run before the others are looked
    // at.
    ASSERT_EQ(result.errors.size(), broken.size());
    for (const auto& [clip, recipe] : broken.items()) {
        const bool named = std::any_of(result.errors.begin(), result.errors.end(),
                                       [&](const std::string& e) { return e.find(clip) != std::string::npos; });
        EXPECT_TRUE(named) << clip;
    }
    // Joined to the output folder, this clip's name would lead to its parent, so the test looks
    // there for a stray file.
    EXPECT_FALSE(std::filesystem::exists(out.path().parent_path() / "outside.wav"));
}

TEST_F(SoundSetTest, ASecondRunRendersOnlyChangedClipsAndDropsRemovedOnes) {
    ASSERT_TRUE(render(kRecipes).errors.empty());
    // Taken before the second run; an equal time afterwards shows that the file was left alone,
    // not rendered again with the same content.
    const auto pluckTime = std::filesystem::last_write_time(file("effect/pluck"));

    json changed = kRecipes;
    changed["effect/tick"]["chirp"]["repeat"] = 1;
    changed.erase("effect/rain");
    const SoundSet::Result again = render(changed);
    ASSERT_TRUE(again.errors.empty());
    // The tick is rendered again, the loop and the pluck are kept, and the rain counts as neither.
    EXPECT_EQ(again.rendered, 1);
    EXPECT_EQ(again.kept, 2);
    EXPECT_EQ(std::filesystem::last_write_time(file("effect/pluck")), pluckTime);
    // One tick of 0.03 s is about 661 samples, under the limit of 1102; the three ticks of the
    // first run would be about 5071.
    EXPECT_LT(readWav(file("effect/tick")).samples.size(), static_cast<std::size_t>(0.05 * kRate));
    EXPECT_FALSE(std::filesystem::exists(file("effect/rain")));
}

}  // namespace
