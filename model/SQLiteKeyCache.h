#pragma once

#include <cstddef>
#include <string>

// The cipher keys derived from a passphrase, kept for the life of the process. Deriving one costs
// as many rounds as SQLiteConnection::kKdfIterations, and a start opens the same file more than
// once (its check, then the connection); each later opening hands the cipher the derived key as
// it stands, with the file's salt, so that it derives nothing.
class SQLiteKeyCache {
public:
    static constexpr std::size_t kSaltSize = 16;

    // The key text for `sqlite3_key` opening the file at `path` under `passphrase`: the derived key
    // and the salt the file begins with. A passphrase that is already a key as it stands (x'…'),
    // or a file that has no salt yet (missing, empty, in memory), is returned unchanged: the
    // cipher derives it, once, as it makes the file.
    static std::string keySpec(const std::string& path, const std::string& passphrase);

    // Keys derived so far in this process.
    static std::size_t derivations();
};
