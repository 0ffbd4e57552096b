/*
 * Formats each log line and hands it to the installed sink or, without one, to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

bool g_debug = false;
Log::Sink g_sink;

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    // Reached when a value outside the four levels is cast to LogLevel.
    return "";
}

}  // namespace

void Log::setDebugEnabled(bool on) { g_debug = on; }
bool Log::debugEnabled() { return g_debug; }
void Log::setSink(Sink sink) { g_sink = std::move(sink); }

void Log::write(LogLevel level, std::string_view line) {
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    // The precision bounds the print, because a string_view need not end in a null byte.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
