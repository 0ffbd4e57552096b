#include "server/TokenIssuer.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <sodium.h>

#include "model/QelShare.h"
#include "model/qeltoken_creat.h"
#include "platform/SecureRandom.h"

namespace server {

std::string TokenIssuer::suffixOf(Member_DataInfo::Enum_LoginMethod method) {
    return QelShare::GetCustomDesc(method).desc2;
}

std::string TokenIssuer::hashOf(const std::string& token) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : hash) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string TokenIssuer::issue(Member_DataInfo::Enum_LoginMethod method) {
    std::string token;
    {
        // The builder keeps its last token in static fields; the web interface issues from
        // several threads. Mode 0 adds no suffix: the method's own goes last, after the random part.
        static std::mutex builder;
        std::lock_guard lock(builder);
        qeltoken_creat::qeltoken_ct(0);
        token = qeltoken_creat::strToken;
    }
    std::array<std::byte, 16> random{};
    platform::SecureRandom::fill(random);
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::byte b : random) {
        const auto v = std::to_integer<unsigned>(b);
        token += kHex[v >> 4];
        token += kHex[v & 15];
    }
    return token + suffixOf(method);
}

}  // namespace server
