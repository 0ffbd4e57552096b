#pragma once

#include <string>

#include "model/Enum_QelError.h"

// The last client error code of the server link and its report text.
class QelErrorInfo {
public:
    // Records the code, its member name and its family name.
    void setQelError(Enum_QelError err);
    // Records the code and returns the report text "代碼：" + the member name.
    std::string getQelErrorMsg(Enum_QelError err);

    Enum_QelError QelError() const { return qelError_; }
    const std::string& ErrorCode() const { return errorCode_; }
    const std::string& ErrorTxt() const { return errorTxt_; }

private:
    Enum_QelError qelError_ = Enum_QelError::None;
    std::string errorCode_;
    std::string errorTxt_;
};
