/*
 * Turns a passphrase and the salt at the head of a database file into key text the cipher can use
 * without deriving. keySpec reads the salt, looks the pair up in one process-wide cache and runs
 * PBKDF2 only on a miss. Where it cannot derive a key it hands the passphrase back.
 */
#include "model/SQLiteKeyCache.h"

#include "model/SQLiteConnection.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace {

// The cipher's key: 256 bits, from PBKDF2 over HMAC-SHA1, as the cipher derives it itself.
constexpr int kKeySize = 32;

using Salt = std::array<unsigned char, SQLiteKeyCache::kSaltSize>;

struct Cache {
    std::mutex mutex;
    // The salt is part of the lookup, so a file replaced by one with another salt gets its own
    // key.
    std::map<std::pair<std::string, Salt>, std::string> keys;
    std::size_t derivations = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

bool fileSalt(const std::string& path, Salt& salt) {
    std::ifstream in(path, std::ios::binary);
    return in.read(reinterpret_cast<char*>(salt.data()), static_cast<std::streamsize>(salt.size())) &&
           in.gcount() == static_cast<std::streamsize>(salt.size());
}

std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xf];
    }
    return out;
}

}  // namespace

std::string SQLiteKeyCache::keySpec(const std::string& path, const std::string& passphrase) {
    if (passphrase.rfind("x'", 0) == 0 || path.empty() || path == ":memory:") return passphrase;
    Salt salt{};
    if (!fileSalt(path, salt)) return passphrase;
    Cache& c = cache();
    // Held during the derivation too: a second thread asking for the same key waits, then finds
    // it.
    std::lock_guard<std::mutex> lock(c.mutex);
    auto [it, added] = c.keys.try_emplace({passphrase, salt});
    if (added) {
        std::array<unsigned char, kKeySize> key{};
        if (PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()), salt.data(),
                                   static_cast<int>(salt.size()), SQLiteConnection::kKdfIterations, kKeySize,
                                   key.data()) != 1) {
            // Drops the entry just added; left in place, its empty text would be returned as the
            // key next time.
            c.keys.erase(it);
            return passphrase;
        }
        ++c.derivations;
        // 64 digits of key, then 32 of salt, between x' and the closing quote: 99 characters.
        it->second = "x'" + hex(key.data(), key.size()) + hex(salt.data(), salt.size()) + "'";
    }
    return it->second;
}

std::size_t SQLiteKeyCache::derivations() {
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.derivations;
}
