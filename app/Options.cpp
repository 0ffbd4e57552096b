/*
 * Turns the argument list into an Options value in one pass from left to right, stopping at the
 * first bad option with a message in `error`. Options that take a value fetch it through one
 * lambda, and numbers go through two strict helpers that refuse trailing text. A repeated option
 * overwrites its earlier value, and rules that involve several options wait until the loop is
 * over.
 */
#include "app/Options.h"

#include <charconv>

namespace app {
namespace {

// The whole text has to be the number: "12x" stops at the x, so ptr differs from end and it fails.
// Empty text and values too large for T give an error code, and an unsigned T refuses "-1".
template <class T> bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// std::stod throws on text without a number and on overflow, hence the catch. "1e2" is read as
// 100, while "5s" uses one character of two and fails. NaN fails the comparison with 0.
bool decimal(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

const char* usage() {
    return "usage: nurufarm [--headless] [--frames N] [--scene NAME] [--seed N] [--log-debug]\n"
           "                [--until-scene NAME] [--timeout SECONDS] [--screenshot FILE.png]\n"
           "                [--size WxH] [--script FILE [--real-pointer]] [--data-dir DIR]\n"
           "                [--sound-log FILE]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop's own ++i then skips it. The value is taken as it
        // is, even when it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--log-debug") {
            o.logDebug = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad option behind it is still an error.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // An explicit 0 is refused; running until quit is asked for by leaving the option out.
            if (!number(v, o.frames) || o.frames < 1)
                return error = "--frames needs a positive whole number", std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--until-scene") {
            if (!value(o.untilScene)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!number(v, o.seed)) return error = "--seed needs a whole number from 0 to 4294967295", std::nullopt;
            // Tells --seed 0 from no seed at all, for which main draws a random one.
            o.seedGiven = true;
        } else if (a == "--timeout") {
            if (!value(v)) return std::nullopt;
            if (!decimal(v, o.timeoutSeconds)) return error = "--timeout needs a number of seconds", std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--real-pointer") {
            o.realPointer = true;
        } else if (a == "--sound-log") {
            if (!value(o.soundLog)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty folder would read as "not given" later on.
            if (o.dataDir.empty()) return error = "--data-dir needs a folder", std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            auto x = v.find('x');
            // For "720x1280", x is 3 and the halves are "720" and "1280". The npos test comes
            // first because npos + 1 wraps to 0. A second x fails in the height.
            if (x == std::string::npos || !number(v.substr(0, x), o.width) || !number(v.substr(x + 1), o.height) ||
                o.width < 1 || o.height < 1 || o.width > 8192 || o.height > 8192)
                return error = "--size needs WIDTHxHEIGHT in pixels, as 720x1280", std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop, so --real-pointer may stand before or after --script.
    if (o.realPointer && (o.headless || o.script.empty()))
        return error = "--real-pointer needs a --script and a window (not --headless)", std::nullopt;
    return o;
}

}  // namespace app
