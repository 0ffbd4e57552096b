#pragma once

#include <string>

#include "model/Enum_ApiError.h"

// An error of the web interface as the client would hold it.
struct ApiErrorInfo {
    Enum_ApiError ApiError = Enum_ApiError::None;
    std::string ErrorCode;
    std::string ErrorTxt;

    friend bool operator==(const ApiErrorInfo&, const ApiErrorInfo&) = default;
};
