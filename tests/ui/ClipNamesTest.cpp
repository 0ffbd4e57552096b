// Every clip the game names has a sound: the clips of the scenes' and prefabs' audio
// sources and clip lists, the clip paths written in the code, and the creature's voices,
// each resolved through Resources with the rendered sounds.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "creature/CreatureStage.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "ui/animation_evnt.h"

namespace {

using json = nlohmann::json;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Strings naming a clip: any "sound/..." value, and the clip of an audio source.
void clipsOf(const json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.rfind("sound/", 0) == 0 && s.size() > 6) out.insert(s);
    } else if (j.is_object()) {
        const json* clip = j.contains("fields") && j["fields"].is_object() && j["fields"].contains("clip")
                               ? &j["fields"]["clip"]
                               : nullptr;
        if (j.contains("type") && j["type"] == "AudioSource" && clip && clip->is_string() && *clip != "")
            out.insert(clip->get<std::string>());
        for (const auto& [key, value] : j.items()) clipsOf(value, out);
    } else if (j.is_array()) {
        for (const json& v : j) clipsOf(v, out);
    }
}

std::set<std::string> namedClips(std::set<std::string>& whereFrom) {
    const std::filesystem::path root = NURUFARM_SOURCE_DIR;
    std::set<std::string> clips;
    for (const char* folder : {"assets/scenes", "assets/resources"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".json") {
                const std::size_t before = clips.size();
                clipsOf(json::parse(readAll(entry.path()), nullptr, false), clips);
                if (clips.size() > before) whereFrom.insert(entry.path().filename().string());
            }
    // Clip paths in the game's code: "sound/..." literals and literal paths loaded as clips.
    const std::regex literal(R"re("(sound/[^"]+)"|AudioClip>\("([^"]+)"\))re");
    for (const char* folder : {"engine", "ui", "shell", "farm", "creature", "economy", "social", "minigames", "app"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string code = readAll(entry.path());
            for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
                clips.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
        }
    clips.insert(animation_evnt::kThrottledClip);
    // The creature's voice: its mood's face key under NUbuSound/.
    using Status = CreatureStage::Enum_am_status;
    for (Status status : {Status::None, Status::AngryYes, Status::SleepYes, Status::CryYes})
        for (int band = 1; band <= 5; ++band) clips.insert("NUbuSound/" + CreatureStage::faceKey(status, band));
    return clips;
}

TEST(ClipNamesTest, EveryClipTheGameNamesHasASound) {
    std::set<std::string> files;
    const std::set<std::string> clips = namedClips(files);
    ASSERT_GT(clips.size(), 50u) << "the clip names were not found";
    EXPECT_TRUE(files.count("layout.json") && files.count("solt3x3.json") && files.count("Battle.json"));
    EXPECT_TRUE(clips.count("sound/bgm_farm") && clips.count("sound/slot/背景音樂") && clips.count("NUbuSound/Cry_5") &&
                clips.count("effect/farm_sound_effect"));

    engine::Resources resources(NURUFARM_SOURCE_DIR "/assets", {}, NURUFARM_SOUNDS_DIR);
    for (const std::string& clip : clips) {
        const auto loaded = engine::AudioClip::loadResource(resources, clip);
        EXPECT_FALSE(loaded->silent()) << "no sound for \"" << clip << "\"";
        EXPECT_GT(loaded->length, 0.01f) << clip;
    }
}

}  // namespace
