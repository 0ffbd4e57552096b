#pragma once
// The checks that the phone sign-up form and the phone binding form share. Each answers the
// message of the first check that fails, or an empty text.
#include <string>

struct PhoneForm {
    // Exactly ten characters beginning with "09" (the others are not examined).
    static std::string phoneError(const std::string& phone);
    // Only A-Z, a-z, 0-9 and the comma; more than five characters when it matches the
    // confirmation; equal to the confirmation.
    static std::string passwordError(const std::string& password, const std::string& confirmation);
};
