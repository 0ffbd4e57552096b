#include "model/QelErrorInfo.h"

#include "model/QelShare.h"

void QelErrorInfo::setQelError(Enum_QelError err) {
    qelError_ = err;
    errorCode_ = std::string(enumName(err));
    errorTxt_ = QelShare::GetCustomDesc(err).desc3;
}

std::string QelErrorInfo::getQelErrorMsg(Enum_QelError err) {
    setQelError(err);
    return "代碼：" + errorCode_;
}
