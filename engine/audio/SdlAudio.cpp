/*
 * Plays clips on a fixed pool of mixer channels and remembers which voice holds which channel.
 * Both kinds of play go through start(), which fetches the decoded chunk and lets the mixer pick a
 * free channel; forget() then clears older records of that channel before the new one is written.
 * Stop, pause, resume and volume find their channel through the same records. Without a device
 * chunk() returns null, so no channel is taken or recorded.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
// Rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.5 gives 64, and 1.5 is clamped to 128.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning("no sound device (", SDL_GetError(), "); sound is off");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playing channels read from the chunks, so they stop before the chunks are freed.
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const AudioClip& clip) {
    if (!open_ || clip.silent()) return nullptr;
    const std::string file = clip.file.string();
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) Log::warning("cannot read the sound ", file, ": ", Mix_GetError());
    chunks_[file] = c;  // a failure is remembered too, so it is reported once
    return c;
}

CacheSize SdlAudio::cacheSize() const {
    CacheSize size{"sounds", 0, 0};
    for (const auto& [file, c] : chunks_)
        if (c) {
            ++size.entries;
            size.bytes += c->alen;
        }
    return size;
}

int SdlAudio::start(const AudioClip& clip, float volume, int loops) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    // Channel -1 asks for a free one; when all are busy the result is -1 and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, c, loops);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
    return channel;
}

// A clip that ends leaves its record behind. Without this sweep, stopping voice 1, whose clip
// ended on channel 5, would cut off voice 2, which plays there now.
void SdlAudio::forget(int channel) {
    for (auto it = voices_.begin(); it != voices_.end();)
        it = it->second == channel ? voices_.erase(it) : std::next(it);
    for (auto& [voice, list] : oneShots_) std::erase(list, channel);
}

void SdlAudio::play(int voice, const std::string& source, const AudioClip& clip, float volume, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_HaltChannel(it->second);
    voices_.erase(voice);
    const int channel = start(clip, volume, loop ? -1 : 0);
    if (channel < 0) return;
    forget(channel);  // the channel was free: whatever held it before has ended
    voices_[voice] = channel;
    (void)source;
}

void SdlAudio::playOneShot(int voice, const std::string&, const AudioClip& clip, float volume) {
    const int channel = start(clip, volume, 0);
    if (channel < 0) return;
    forget(channel);
    oneShots_[voice].push_back(channel);
}

void SdlAudio::stop(int voice, const std::string&) {
    if (!open_) return;
    if (auto it = voices_.find(voice); it != voices_.end()) Mix_HaltChannel(it->second);
    for (int channel : oneShots_[voice]) Mix_HaltChannel(channel);
    voices_.erase(voice);
    oneShots_.erase(voice);
}

void SdlAudio::pause(int voice, const std::string&) {
    // Reaches the voice's clip but not its one-shots, which play on.
    if (auto it = voices_.find(voice); open_ && it != voices_.end()) Mix_Pause(it->second);
}

void SdlAudio::resume(int voice, const std::string&) {
    if (auto it = voices_.find(voice); open_ && it != voices_.end()) Mix_Resume(it->second);
}

void SdlAudio::setVolume(int voice, const std::string&, float volume) {
    if (auto it = voices_.find(voice); open_ && it != voices_.end()) Mix_Volume(it->second, mixVolume(volume));
}

}  // namespace engine
