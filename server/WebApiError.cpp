/*
 * Maps each error code to its fixed text through one switch, with a shared fallback after it; no
 * state is kept.
 */
#include "server/WebApiError.h"

namespace server {

std::string webApiErrorText(WebApiError error) {
  switch (error) {
    case WebApiError::Arg001: return "Arg001:無API參數。";
    case WebApiError::Arg002: return "Arg002:API參數有誤。";
    case WebApiError::Key001: return "Key001:API識別金鑰有誤。";
    case WebApiError::Key002: return "Key002:API識別金鑰不存在。";
    case WebApiError::Code001: return "Code001:無作業識別碼。";
    case WebApiError::Code002: return "Code002:作業識別碼有誤。";
    case WebApiError::M001: return "M001:玩家資訊的Json格式錯誤。";
    case WebApiError::M002: return "M002:登入方式有誤。";
    case WebApiError::M003: return "M003:QelToken有誤。";
    case WebApiError::M004: return "M004:帳號有誤。";
    case WebApiError::M005: return "M005:重複註冊。";
    case WebApiError::M006: return "M006:登入失敗。";
    case WebApiError::M007: return "M007:更新失敗。";
    case WebApiError::GCode001: return "GCode001:優惠代碼有誤。";
    // None leaves the switch instead of a default label doing so, so a compiler can still warn
    // when a new code has no case.
    case WebApiError::None: break;
  }
  return "None:未知的錯誤。";
}

}  // namespace server
