#pragma once
// CRC-32 of a text (the zlib and PNG checksum), used to name cached files and compare
// contents.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Plinth {

class Crc32Helper {
public:
    /// The CRC-32 (reflected polynomial 0xEDB88320) of the text's UTF-8 bytes.
    static std::uint32_t ComputeHash(std::string_view input);
    /// The hash as lower-case hex without leading zeros ("0" for a zero hash).
    static std::string ComputeHexHash(std::string_view input);
    /// The value of a hex text (either case, blanks around it allowed, no prefix); empty for
    /// any other text, including one that does not fit in 32 bits.
    static std::optional<std::uint32_t> ParseUint(std::string_view hexHash);
};

} // namespace Plinth
