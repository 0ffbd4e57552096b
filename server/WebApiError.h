#pragma once

#include <string>

namespace server {

// The web interface's error codes and their texts, as the game knows them.
enum class WebApiError {
  Arg001, Arg002, Key001, Key002, Code001, Code002,
  M001, M002, M003, M004, M005, M006, M007, GCode001, None,
};

// "M005:重複註冊。": the code's name and its message, the `desc` of an error answer.
std::string webApiErrorText(WebApiError error);

}  // namespace server
