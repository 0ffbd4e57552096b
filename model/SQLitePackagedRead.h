#pragma once

#include "platform/WebClient.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads the bytes of the packaged database copy, one step per frame, and hands them to the
// callback exactly once: the whole file, or an empty array when it could not be read.
// Destroying it before it has finished releases the request and never calls back.
class SQLitePackagedRead {
 public:
  using Callback = std::function<void(const std::vector<std::uint8_t>& bytes)>;

  SQLitePackagedRead(const platform::WebClient& client, std::string address, Callback callback);

  // One step; true once the callback has been called.
  bool step();
  bool done() const { return done_; }

 private:
  const platform::WebClient& client_;
  std::string address_;
  Callback callback_;
  std::optional<platform::WebRequest> request_;
  bool done_ = false;
};
