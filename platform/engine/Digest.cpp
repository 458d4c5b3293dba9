/*
 * Computes MD5 through two libcrypto functions looked up at run time, so a missing library shows
 * up as nullopt. The first Md5 call loads and binds them; the outcome, good or bad, is kept and
 * later calls reuse it without trying again.
 */
#include "platform/engine/Digest.h"

#include "platform/engine/Log.h"
#include "platform/engine/SharedLibrary.h"

#include <openssl/evp.h>

#include <string>

namespace Engine::Digest {
namespace {

struct Crypto {
    decltype(&EVP_md5) Md5 = nullptr;
    decltype(&EVP_Digest) Digest = nullptr;
    std::string Error; ///< why libcrypto cannot be used; empty when it can
};

const Crypto& GetCrypto() {
    static const Crypto crypto = [] {
        // Static because the bound pointers lead into this library and must not outlive it.
        static SharedLibrary library({"libcrypto.so.3", "libcrypto.so"});
        Crypto c;
        if (!library.Bind(c.Md5, "EVP_md5") || !library.Bind(c.Digest, "EVP_Digest")) {
            c.Error = "libcrypto cannot be loaded: " + library.GetError();
            WriteLog(LogType::Error, "Digests are not available: " + c.Error);
        }
        return c;
    }();
    return crypto;
}

} // namespace

std::optional<std::array<std::uint8_t, 16>> Md5(std::string_view bytes) {
    const Crypto& api = GetCrypto();
    if (!api.Error.empty()) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; the length must also be the full 16 bytes.
    if (api.Digest(bytes.data(), bytes.size(), digest.data(), &length, api.Md5(), nullptr) != 1 ||
        length != digest.size()) {
        WriteLog(LogType::Error, "The MD5 digest failed");
        return std::nullopt;
    }
    return digest;
}

} // namespace Engine::Digest
