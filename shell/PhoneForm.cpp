/*
 * Stateless form checks that return display text, empty on success.
 */
#include "shell/PhoneForm.h"

std::string PhoneForm::phoneError(const std::string& phone) {
    if (phone.empty()) return "手機欄為空";
    if (phone.size() != 10 || phone.rfind("09", 0) != 0) return "請輸入合法的電話號碼";
    return {};
}

std::string PhoneForm::passwordError(const std::string& password, const std::string& confirmation) {
    for (char c : password) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ',';
        if (!plain) return "請勿含有特殊字元";
    }
    // Length is judged when both entries match, so "abc" against "abd" gets the mismatch message,
    // while two empty entries get this one.
    if (password == confirmation && password.size() <= 5) return "密碼長度至少6字元";
    if (password != confirmation) return "密碼錯誤請檢查";
    return {};
}
