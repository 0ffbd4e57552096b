#pragma once

#include <string>
#include <string_view>

namespace server {

// Salted slow password hashes (Argon2id, with the salt and the cost inside the stored text).
// Tests use the lowest cost; a running server the interactive one.
class PasswordHasher {
public:
    enum class Strength { Minimum, Interactive };

    explicit PasswordHasher(Strength strength = Strength::Interactive);

    // The stored form of the password; empty when hashing failed (out of memory).
    std::string hash(std::string_view password) const;
    bool verify(std::string_view password, const std::string& stored) const;

private:
    Strength strength_;
};

}  // namespace server
