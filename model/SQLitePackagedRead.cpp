/*
 * Polls one web request across calls of step(): the first call only starts it, so the callback
 * runs in the second call at the earliest.
 */
#include "model/SQLitePackagedRead.h"

#include "platform/PlatformLog.h"

#include <utility>

SQLitePackagedRead::SQLitePackagedRead(const platform::WebClient& client, std::string address, Callback callback)
    : client_(client), address_(std::move(address)), callback_(std::move(callback)) {}

bool SQLitePackagedRead::step() {
  if (done_) return true;
  if (!request_) {
    request_.emplace(client_.startGet(address_));
    return false;
  }
  if (!request_->poll()) return false;

  const platform::WebResponse response = request_->response();
  request_.reset();
  // Set before the callback runs, so a step() made from inside it returns at once instead of
  // starting a second request.
  done_ = true;
  std::vector<std::uint8_t> bytes;
  if (response.ok()) {
    bytes.assign(response.body.begin(), response.body.end());
  } else if (platform::debugEnabled()) {
    platform::logDebug("packaged database not read: " +
                       (response.answered ? "status " + std::to_string(response.status) : response.error));
  }
  callback_(bytes);
  return true;
}
