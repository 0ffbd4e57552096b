/*
 * Forwards to engine::Log, which holds the debug switch, so this layer has no state of its own.
 */
#include "platform/PlatformLog.h"

#include "engine/core/Log.h"

namespace platform {

void logError(std::string_view line) { engine::Log::error(line); }

void logDebug(std::string_view line) { engine::Log::debug(line); }

bool debugEnabled() { return engine::Log::debugEnabled(); }

void setDebugEnabled(bool on) { engine::Log::setDebugEnabled(on); }

}  // namespace platform
