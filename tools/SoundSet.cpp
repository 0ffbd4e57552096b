/*
 * Turns a JSON mapping of sound recipes into mono 16-bit WAV files, rendering again just the clips
 * whose recipe or surroundings changed. The outer render checks the mapping, hashes each recipe
 * against the digests stored by the last run and passes the changed ones to renderClip. That picks
 * one of three sources (notes through FluidSynth, filtered noise, or a sine sweep), folds the end
 * into the start for loops, scales to the wanted peak and writes the file. One Context, holding
 * the rate, font and synth, is shared by the clips of a run, so its rate and font must be set
 * before the first clip opens the synth. Clips must not affect one another, which is why noise is
 * seeded from the clip's path and the synth is reset before each use.
 */
#include "tools/SoundSet.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Resources.h"

namespace SoundSet {

namespace {

using json = nlohmann::json;
using Samples = std::vector<float>;

// Caps the length of a clip and so the size of its buffers. For notes it bounds the played part;
// the ringing tail comes on top.
constexpr double kMaxSeconds = 60;
// General MIDI's percussion channel 10, counted from 0.
constexpr int kDrumChannel = 9;

// FNV-1a order: XOR the byte in, then multiply. The running hash is passed in, so calls can be
// chained to cover several pieces of data.
std::uint64_t fnv(std::uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}
constexpr std::uint64_t kFnvStart = 1469598103934665603ull;

std::string hex(std::uint64_t v) {
    std::ostringstream s;
    s << std::hex << v;
    return s.str();
}

// A fixed generator per clip, so a render is the same on every build.
class Noise {
public:
    // Xorshift never leaves a state of zero, so the lowest bit is forced on.
    explicit Noise(std::uint64_t seed) : state_(seed | 1) {}
    float next() {  // -1..1
        // The three shifts must stay in this order; another order gives another sequence and
        // changes every noise clip.
        state_ ^= state_ << 13, state_ ^= state_ >> 7, state_ ^= state_ << 17;
        // The top 24 bits give 0..16777215, which a float holds exactly. Divided by 2^23 and less
        // 1, the result runs from -1 up to just below 1.
        return static_cast<float>(state_ >> 40) / static_cast<float>(1u << 23) - 1.0f;
    }
    // From 0 up to but not including 1, so a comparison with a chance of 0 never succeeds.
    float unit() { return (next() + 1) / 2; }

private:
    std::uint64_t state_;
};

// One-pole filters; a cut-off of 0 leaves the signal as it is.
void lowpass(Samples& s, double cutoff, int rate) {
    if (cutoff <= 0) return;
    // The share of the gap to the input closed per sample: 1000 Hz at a rate of 22050 gives 1 -
    // e^-0.285, about 0.25. A higher cut-off moves k towards 1, which passes the input through.
    const float k = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoff / rate));
    float y = 0;
    for (float& x : s) x = y += k * (x - y);
}

void highpass(Samples& s, double cutoff, int rate) {
    if (cutoff <= 0) return;
    const float k = static_cast<float>(std::exp(-2 * std::numbers::pi * cutoff / rate));
    float y = 0, last = 0;
    for (float& x : s) {
        // Only changes in the input feed y, and y shrinks by k each sample, so a constant offset
        // fades to nothing.
        y = k * (y + x - last);
        // The raw input has to be saved before x is overwritten with the output, since the next
        // sample needs the difference between inputs.
        last = x;
        x = y;
    }
}

// Reads an optional number into out, taking the fallback when the key is absent. Zero passes,
// because for many fields it means "off"; callers that need more than zero check that themselves.
bool positive(const json& recipe, const char* key, double fallback, double& out, std::string& error) {
    // The conditional yields a temporary json, which binding to the const reference keeps alive
    // until the function returns.
    const json& v = recipe.contains(key) ? recipe[key] : json(fallback);
    if (!v.is_number() || v.get<double>() < 0)
        return error = std::string("\"") + key + "\" must be a number ≥ 0", false;
    out = v.get<double>();
    return true;
}

// "C4" = 60, "F#5", "Bb3", or a MIDI key number.
std::optional<int> parseKey(const std::string& s) {
    if (s.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(s[0]))) {
        int key = 0;
        for (char c : s) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            key = key * 10 + (c - '0');
            // Checked after each digit, so a long run of digits is refused before the int can
            // overflow.
            if (key > 127) return std::nullopt;
        }
        return key;
    }
    static const std::map<char, int> semitone{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto letter = semitone.find(s[0]);
    if (letter == semitone.end()) return std::nullopt;
    std::size_t at = 1;
    int key = letter->second;
    if (at < s.size() && (s[at] == '#' || s[at] == 'b')) key += s[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain. This refuses "C", "C10" and "C-1", and keeps the read
    // of s[at] within the string.
    if (at + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[at]))) return std::nullopt;
    // Octave 0 starts at key 12: "C4" is 0 + 12 * 5 = 60, "F#5" is 6 + 12 * 6 = 78, "Bb3" is 10 +
    // 12 * 4 = 58.
    key += 12 * (s[at] - '0' + 1);
    // "G9" is 127, the highest key; "G#9" would be 128 and is refused.
    return key >= 0 && key <= 127 ? std::optional<int>(key) : std::nullopt;
}

// A key pressed or released, timed in beats from the start of the clip. Tempo is applied later,
// when the events are turned into sample positions.
struct NoteEvent {
    double beat;
    int channel, key, velocity;
    bool on;
};

// The notes of a track as note-on and note-off events; its length in beats.
bool parseTrack(const json& track, int channel, std::vector<NoteEvent>& events, double& beats, std::string& error) {
    if (!track.is_object() || !track["notes"].is_string()) return error = "a track needs \"notes\"", false;
    const int velocity = track.value("velocity", 100);
    const double legato = track.value("legato", 0.9);
    if (velocity < 1 || velocity > 127 || legato <= 0 || legato > 1)
        return error = "a track's velocity is 1..127 and its legato 0..1", false;
    std::istringstream words(track["notes"].get<std::string>());
    std::string word;
    beats = 0;
    while (words >> word) {
        const std::size_t slash = word.find('/');
        double length = 0;
        try {
            // A missing slash, or text that stod cannot read, ends up as length 0 and is reported
            // as a bad note below.
            length = slash == std::string::npos ? 0 : std::stod(word.substr(slash + 1));
        } catch (const std::exception&) {
            length = 0;
        }
        if (length <= 0) return error = "bad note \"" + word + "\" (pitch/beats)", false;
        const std::string pitches = word.substr(0, slash);
        if (pitches != "r") {
            std::istringstream chord(pitches);
            std::string pitch;
            while (std::getline(chord, pitch, '+')) {
                const std::optional<int> key = parseKey(pitch);
                if (!key) return error = "bad pitch \"" + pitch + "\" in \"" + word + "\"", false;
                events.push_back({beats, channel, *key, velocity, true});
                // The release comes early by the legato share, but the position still moves on by
                // the full length, so legato changes the gaps and not the rhythm.
                events.push_back({beats + length * legato, channel, *key, 0, false});
            }
        }
        beats += length;
    }
    if (beats <= 0) return error = "a track has no notes", false;
    return true;
}

// Owns one FluidSynth instance, opened on first need and reused, so the sound font is loaded once
// for many clips. A successful open must come before render.
class Synth {
public:
    ~Synth() {
        // The synth was built on the settings, so it has to go first.
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }
    bool open(const std::filesystem::path& font, int rate, std::string& error) {
        // FluidSynth reports through its own log; the step reports errors itself.
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        settings_ = new_fluid_settings();
        fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        fluid_settings_setnum(settings_, "synth.gain", 0.5);
        // Dry: a reset leaves the effects' ringing in place, which would carry one clip's
        // tail into the next and make a clip depend on what was rendered before it.
        fluid_settings_setint(settings_, "synth.reverb.active", 0);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
        if (!synth_) return error = "cannot start FluidSynth", false;
        // The synth is dropped when the font fails to load, so ready() stays false and no clip is
        // rendered without instruments.
        if (fluid_synth_sfload(synth_, font.c_str(), 1) == FLUID_FAILED) {
            delete_fluid_synth(synth_);
            synth_ = nullptr;
            return error = "cannot read the sound font " + font.string(), false;
        }
        return true;
    }
    bool ready() const { return synth_ != nullptr; }

    // The tracks played from silence: `loopSamples` long plus `tail` samples of ringing.
    bool render(const json& recipe, int rate, Samples& out, std::size_t& loopSamples, std::size_t tail,
                std::string& error) {
        const double tempo = recipe.value("tempo", 120.0);
        if (tempo <= 0 || !recipe["tracks"].is_array() || recipe["tracks"].empty())
            return error = "\"notes\" needs a tempo > 0 and tracks", false;
        // The reset also clears channel programs, so it must come before the program changes
        // below.
        restart();
        std::vector<NoteEvent> events;
        double beats = 0;
        int channel = 0;
        for (const json& track : recipe["tracks"]) {
            const bool drums = track.is_object() && track.value("drums", false);
            // Melodic tracks take channels 0..8 and 10..15, fifteen at most, while all drum tracks
            // share channel 9.
            if (!drums && channel == kDrumChannel) ++channel;
            if (!drums && channel > 15) return error = "too many tracks", false;
            // A track that is not an object gets program -1, so the range check refuses it.
            const int program = track.is_object() ? track.value("program", 0) : -1;
            if (!drums && (program < 0 || program > 127)) return error = "a track's program is 0..127", false;
            const int at = drums ? kDrumChannel : channel++;
            if (!drums) fluid_synth_program_change(synth_, at, program);
            double trackBeats = 0;
            if (!parseTrack(track, at, events, trackBeats, error)) return false;
            // The longest track sets the clip's length; shorter ones are not repeated to fill it.
            beats = std::max(beats, trackBeats);
        }
        // 8 beats at tempo 120 last 4 seconds, which is 88200 samples at a rate of 22050.
        const double seconds = beats * 60 / tempo;
        if (seconds > kMaxSeconds) return error = "longer than a minute", false;
        // Events arrive track by track and are merged here by time. At the same beat a release
        // goes before a press: with legato 1, "C4/1 C4/1" releases and presses the key at beat 1,
        // and the other order would cut off the second note at once.
        std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
            return a.beat < b.beat || (a.beat == b.beat && !a.on && b.on);
        });
        loopSamples = static_cast<std::size_t>(std::llround(seconds * rate));
        out.assign(loopSamples + tail, 0.0f);
        Samples left(out.size()), right(out.size());
        std::size_t done = 0;
        // Brings the output up to a sample position before the next event is sent, because the
        // synth applies events to whatever it renders afterwards. Events at the same position
        // render nothing between them, and the position is clamped to the buffer.
        auto renderTo = [&](std::size_t until) {
            until = std::min(until, out.size());
            if (until <= done) return;
            const int n = static_cast<int>(until - done);
            fluid_synth_write_float(synth_, n, left.data(), static_cast<int>(done), 1, right.data(),
                                    static_cast<int>(done), 1);
            written_ += until - done;
            done = until;
        };
        for (const NoteEvent& e : events) {
            renderTo(static_cast<std::size_t>(std::llround(e.beat * 60 / tempo * rate)));
            if (e.on)
                fluid_synth_noteon(synth_, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth_, e.channel, e.key);
        }
        fluid_synth_all_notes_off(synth_, -1);
        // Plays out the rest of the loop and the tail, where released notes ring down.
        renderTo(out.size());
        // Both channels are averaged into one, as the files are mono.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = (left[i] + right[i]) / 2;
        return true;
    }

private:
    // Back to the state of a new synth, so a clip sounds the same whatever was rendered
    // before it: voices, channels and effects reset, and the synth's block buffer emptied
    // up to a block boundary, so events fall at the same place within its blocks.
    void restart() {
        fluid_synth_system_reset(synth_);
        const std::size_t block = static_cast<std::size_t>(fluid_synth_get_internal_bufsize(synth_));
        // The first part completes the current block and the second adds a whole one. With blocks
        // of 64 and 100 samples written, 28 + 64 = 92 more makes 192, three full blocks.
        const std::size_t left = (block - written_ % block) % block + block;
        std::vector<float> scratch(left);
        // Both channels go to the same scratch buffer, whose contents are thrown away.
        fluid_synth_write_float(synth_, static_cast<int>(left), scratch.data(), 0, 1, scratch.data(), 0, 1);
        written_ += left;
    }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    // Samples drawn from the synth since it was created, discarded ones included. Each write must
    // be added here, or restart loses track of the block boundary.
    std::size_t written_ = 0;
};

// Builds white noise, filters it, then optionally chops it, shapes it with an envelope and adds
// droplets. All random values come from one generator in a fixed order, so an added or moved draw
// changes everything after it in the clip.
bool renderNoise(const json& recipe, int rate, std::uint64_t seed, Samples& out, std::string& error) {
    double length, low, high, attack, decay, drops, bursts;
    if (!positive(recipe, "length", 1, length, error) || !positive(recipe, "lowpass", 0, low, error) ||
        !positive(recipe, "highpass", 0, high, error) || !positive(recipe, "attack", 0.005, attack, error) ||
        !positive(recipe, "decay", 0, decay, error) || !positive(recipe, "drops", 0, drops, error) ||
        !positive(recipe, "bursts", 0, bursts, error))
        return false;
    if (length <= 0 || length > kMaxSeconds) return error = "\"length\" is 0..60 s", false;
    Noise noise(seed);
    out.assign(static_cast<std::size_t>(length * rate), 0.0f);
    for (float& x : out) x = noise.next();
    lowpass(out, low, rate);
    highpass(out, high, rate);
    // Chopped noise: short decaying bursts at random times instead of a steady hiss.
    if (bursts > 0) {
        Samples gate(out.size(), 0.0f);
        // The chance per sample that gives on average the asked number of bursts per second.
        const double chance = bursts / rate;
        // Each burst falls to 1/e of its level in 30 ms.
        const float fall = static_cast<float>(std::exp(-1.0 / (0.03 * rate)));
        float level = 0;
        for (float& g : gate) {
            // A new burst replaces what is left of the last one, starting at a level between 0.5
            // and 1.
            if (noise.unit() < chance) level = 0.5f + noise.unit() / 2;
            g = level;
            level *= fall;
        }
        for (std::size_t i = 0; i < out.size(); ++i) out[i] *= gate[i];
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // A straight rise over the attack time; an attack of 0 starts at full level and avoids the
        // division. The decay then multiplies in, reaching 1/e after that many seconds.
        double envelope = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        if (decay > 0) envelope *= std::exp(-t / decay);
        out[i] *= static_cast<float>(envelope);
    }
    // Droplets: brief high pings over the hiss.
    const double dropChance = drops / rate;
    // Runs after the filters and the envelope, so neither dulls or fades the droplets.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (dropChance <= 0 || noise.unit() >= dropChance) continue;
        // Stays below 4000 Hz, half the lowest rate the mapping may set.
        const double pitch = 1500 + 2500 * noise.unit();
        const float amplitude = 0.3f + 0.7f * noise.unit();
        // A ping lasts 20 ms with a decay time of 4 ms, so it has dropped to e^-5, under 1%, when
        // it is cut off.
        const std::size_t span = static_cast<std::size_t>(0.02 * rate);
        for (std::size_t j = 0; j < span && i + j < out.size(); ++j) {
            const double t = static_cast<double>(j) / rate;
            out[i + j] +=
                amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * t) * std::exp(-t / 0.004));
        }
    }
    return true;
}

// Draws one or more sine sweeps from one frequency to another, starting "every" seconds apart.
// Sweeps are added to the buffer, so they overlap when they last longer than that distance.
bool renderChirp(const json& recipe, int rate, Samples& out, std::string& error) {
    double from, to, length, every, repeat;
    if (!positive(recipe, "from", 2000, from, error) || !positive(recipe, "to", 1000, to, error) ||
        !positive(recipe, "length", 0.03, length, error) || !positive(recipe, "every", 0.1, every, error) ||
        !positive(recipe, "repeat", 1, repeat, error))
        return false;
    // Half the rate is the highest frequency the samples can carry. The values must also be above
    // 0, since the sweep divides by from and raises the ratio to a power.
    if (from <= 0 || to <= 0 || from >= rate / 2.0 || to >= rate / 2.0)
        return error = "a chirp's Hz is 0..rate/2", false;
    if (length <= 0 || repeat < 1 || (repeat - 1) * every + length > kMaxSeconds)
        return error = "a chirp needs a length and at most a minute of repeats", false;
    const std::size_t span = static_cast<std::size_t>(length * rate);
    out.assign(static_cast<std::size_t>(((repeat - 1) * every + length) * rate) + 1, 0.0f);
    for (int r = 0; r < static_cast<int>(repeat); ++r) {
        const std::size_t start = static_cast<std::size_t>(r * every * rate);
        double phase = 0;
        for (std::size_t j = 0; j < span && start + j < out.size(); ++j) {
            const double u = static_cast<double>(j) / static_cast<double>(span);
            // The pitch moves by equal ratios: from 2000 to 1000 Hz it is about 1414 Hz halfway.
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // changes.
            phase += 2 * std::numbers::pi * from * std::pow(to / from, u) / rate;
            // A 2 ms rise avoids a click at the start, and the fall reaches e^-4, about 2%, at the
            // end.
            const double envelope = std::min(1.0, u * length / 0.002) * std::exp(-4 * u);
            out[start + j] += static_cast<float>(std::sin(phase) * envelope);
        }
    }
    return true;
}

// A looped clip's last samples run on into its first: `extra` samples past the loop are
// added onto the start (ringing notes) or cross-faded into it (noise).
void foldLoop(Samples& s, std::size_t loop, bool crossFade) {
    // Needs a loop above 0 and no longer than s. Reads are from loop onwards and writes below it,
    // so no sample is changed before it is used.
    const std::size_t extra = s.size() - loop;
    for (std::size_t i = 0; i < extra; ++i) {
        if (crossFade) {
            // The start begins as pure s[loop], the sample that followed the last one kept, so the
            // seam is continuous. The squares of the two weights add up to 1, which holds the
            // loudness of unrelated noise steady through the fade.
            const float w = static_cast<float>(i) / static_cast<float>(extra);
            s[i % loop] = s[i % loop] * std::sqrt(w) + s[loop + i] * std::sqrt(1 - w);
        } else {
            // Ringing longer than the loop wraps round again: a 2 second tail on a 1 second loop
            // is added to each position twice.
            s[i % loop] += s[loop + i];
        }
    }
    s.resize(loop);
}

// A clip played once: the silence after its last sound dropped, then a short fade.
void trimEnd(Samples& s, float peak, int rate) {
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < peak * 0.002f) --end;
    s.resize(end);
    const std::size_t fade = std::min(s.size(), static_cast<std::size_t>(0.01 * rate));
    // Counts back from the end, so the very last sample becomes 0 and the clip stops without a
    // click.
    for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

bool writeWav(const Samples& s, int rate, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(s.size() * 2);
    // The RIFF size counts everything after its own first 8 bytes: 36 bytes of header plus the
    // samples.
    out.write("RIFF", 4), put(36 + data, 4), out.write("WAVEfmt ", 8);
    // A 16-byte format block: PCM, one channel, the rate, then bytes per second at two bytes a
    // sample.
    put(16, 4), put(1, 2), put(1, 2), put(static_cast<std::uint32_t>(rate), 4),
        put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2), put(16, 2), out.write("data", 4), put(data, 4);
    for (float x : s)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767))), 2);
    // Stream errors stick, so a file that would not open, for instance because its folder could
    // not be made, is caught here too.
    if (!out) return error = "cannot write " + file.string(), false;
    return true;
}

// Gives an empty string for a file that cannot be opened, so a first run without digests just
// renders everything.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Context {
    int rate = 22050;
    std::filesystem::path font;
    Synth synth;
};

// Renders one clip from its recipe and writes it. A looped noise clip comes out shorter than its
// "length", because the cross-fade uses up its end: 1 second at 22050 has 22050 samples, of which
// 5512 are folded in and 16538 remain. A looped chirp is not folded; it just keeps its end
// untrimmed.
bool renderClip(const std::string& path, const json& recipe, Context& context, const std::filesystem::path& file,
                std::string& error) {
    Samples samples;
    const bool loop = recipe.value("loop", false);
    const float peak = recipe.value("peak", 0.7f);
    if (peak <= 0 || peak > 1) return error = "\"peak\" is 0..1", false;
    const int kinds = recipe.contains("notes") + recipe.contains("noise") + recipe.contains("chirp");
    if (kinds != 1) return error = "a recipe has one of \"notes\", \"noise\" or \"chirp\"", false;
    std::size_t loopSamples = 0;
    if (recipe.contains("notes")) {
        if (!context.synth.ready() && !context.synth.open(context.font, context.rate, error)) return false;
        // A tail of 2 seconds unless the recipe says otherwise. Played once, a clip keeps what is
        // audible of it; looped, it is folded into the start.
        const std::size_t tail = static_cast<std::size_t>(recipe.value("tail", 2.0) * context.rate);
        if (!recipe["notes"].is_object() ||
            !context.synth.render(recipe["notes"], context.rate, samples, loopSamples, tail, error))
            return false;
        if (loop) foldLoop(samples, loopSamples, false);
    } else if (recipe.contains("noise")) {
        if (!recipe["noise"].is_object() ||
            !renderNoise(recipe["noise"], context.rate, fnv(kFnvStart, path), samples, error))
            return false;
        // The last quarter second becomes the cross-fade into the start.
        if (loop) foldLoop(samples, samples.size() - std::min(samples.size() / 4, std::size_t(context.rate / 4)), true);
    } else if (!recipe["chirp"].is_object() || !renderChirp(recipe["chirp"], context.rate, samples, error)) {
        return false;
    }
    float loudest = 0;
    // Measured after folding, which can raise or lower the loudest sample.
    for (float x : samples) loudest = std::max(loudest, std::fabs(x));
    // Also keeps the scaling below from dividing by zero or blowing up near-silence.
    if (loudest < 1e-4f) return error = "renders silent", false;
    for (float& x : samples) x *= peak / loudest;
    // A loop keeps its exact length and its end, since trimming or fading would break the seam.
    if (!loop) trimEnd(samples, peak, context.rate);
    return writeWav(samples, context.rate, file, error);
}

}  // namespace

Result render(const std::filesystem::path& mapping, const std::filesystem::path& outFolder) {
    Result result;
    std::ifstream in(mapping);
    json doc = json::parse(in, nullptr, false);
    // The object check comes before the lookup, because indexing any other kind of value by name
    // throws. A missing "sounds" reads as null and is refused.
    if (!in || doc.is_discarded() || !doc.is_object() || !doc["sounds"].is_object()) {
        result.errors.push_back("cannot read the mapping " + mapping.string());
        return result;
    }
    Context context;
    const json& rate = doc.contains("rate") ? doc["rate"] : json(context.rate);
    const json& font =
        doc["sources"].is_object() && doc["sources"]["font"].is_object() ? doc["sources"]["font"]["file"] : json();
    if (!rate.is_number_integer() || rate.get<int>() < 8000 || rate.get<int>() > 48000 || !font.is_string()) {
        result.errors.push_back("the mapping needs a \"rate\" of 8000..48000 Hz and sources.font.file");
        return result;
    }
    context.rate = rate.get<int>();
    context.font = font.get<std::string>();
    // A changed font or tool renders everything again.
    std::error_code ec;
    // The font counts by its path and size; its contents are not read here.
    std::uint64_t base = fnv(kFnvStart, context.font.string() + "|" + std::to_string(context.rate) + "|" +
                                            std::to_string(std::filesystem::file_size(context.font, ec)));
    // The bytes of the running program are part of the hash, so a rebuilt tool renders every clip
    // again.
    base = fnv(base, readAll("/proc/self/exe"));

    const std::filesystem::path digestsFile = outFolder / ".digests.json";
    json digests = json::parse(readAll(digestsFile), nullptr, false);
    if (!digests.is_object()) digests = json::object();
    // Built afresh from this run's good clips. A clip that fails has no digest here and is tried
    // again next time.
    json kept = json::object();
    std::set<std::filesystem::path> files;
    for (const auto& [path, recipe] : doc["sounds"].items()) {
        if (!engine::Resources::safePath(path) || !recipe.is_object()) {
            result.errors.push_back("bad clip \"" + path + "\"");
            continue;
        }
        const std::filesystem::path file = outFolder / (path + ".wav");
        // Noted before rendering, so a clip that fails keeps its earlier file instead of having it
        // removed as stale. The path is normalised to match the ones found in the folder scan.
        files.insert(file.lexically_normal());
        // The dump is taken from the parsed recipe with its keys sorted, so spacing and key order
        // in the mapping do not cause a new render.
        const std::string digest = hex(fnv(base, recipe.dump()));
        // The file must exist as well, so a deleted WAV is made again even though its recipe is
        // unchanged.
        if (digests.value(path, "") == digest && std::filesystem::is_regular_file(file, ec)) {
            kept[path] = digest;
            ++result.kept;
            continue;
        }
        std::string error;
        bool rendered = false;
        // Catches a wrongly typed field per clip, so one bad recipe does not stop the others.
        try {
            rendered = renderClip(path, recipe, context, file, error);
        } catch (const json::exception& e) {  // a field of the wrong type
            error = e.what();
        }
        if (!rendered) {
            result.errors.push_back(path + ": " + error);
            continue;
        }
        kept[path] = digest;
        ++result.rendered;
    }
    // Collected first and removed afterwards, so the folder is not changed while it is being
    // walked.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".wav" &&
            !files.count(entry.path().lexically_normal()))
            stale.push_back(entry.path());
    for (const auto& file : stale) std::filesystem::remove(file, ec);
    std::filesystem::create_directories(outFolder, ec);
    // Written after the clips, so the digests list just those that are up to date.
    std::ofstream(digestsFile) << kept.dump(1) << "\n";
    return result;
}

}  // namespace SoundSet
