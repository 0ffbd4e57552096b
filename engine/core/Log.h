#pragma once
// The game's log. Ordinary diagnostics go out only while the debug switch is on (the
// game's `earth_sql.DebugApear`, off by default; `--log-debug` turns it on); the few
// lines the game always logs use info(), warning() and error(), which always go out.
// Tests capture the output with setSink().
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void setDebugEnabled(bool on);
    static bool debugEnabled();
    // nullptr restores the default sink (standard error).
    static void setSink(Sink sink);

    template <class... A> static void debug(const A&... parts) {
        if (debugEnabled()) write(LogLevel::Debug, join(parts...));
    }
    template <class... A> static void info(const A&... parts) { write(LogLevel::Info, join(parts...)); }
    template <class... A> static void warning(const A&... parts) { write(LogLevel::Warning, join(parts...)); }
    template <class... A> static void error(const A&... parts) { write(LogLevel::Error, join(parts...)); }

    static void write(LogLevel level, std::string_view line);

private:
    template <class... A> static std::string join(const A&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace engine
