#pragma once
// Message digests of bytes, for names derived from outside text (the cache names of web
// resources). Carried by libcrypto's EVP interface, opened on first use like libcurl,
// whose TLS loads it anyway. Any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::Digest {

/// The MD5 digest (RFC 1321) of `bytes`; nullopt (logged once) when libcrypto cannot be used.
std::optional<std::array<std::uint8_t, 16>> Md5(std::string_view bytes);

} // namespace Engine::Digest
