/*
 * Hashes bytes one at a time through a 256-entry table built at compile time, and converts the
 * hash to hex text and back.
 */
#include "Plinth/Crc32Helper.h"

#include <array>
#include <charconv>

namespace Plinth {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // When the bit shifted out is 1, the polynomial is folded in; n = 1 ends as
            // 0x77073096.
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

std::uint32_t Crc32Helper::ComputeHash(std::string_view input) {
    // Starting from all ones lets leading zero bytes change the hash; empty input gives 0xFFFFFFFF
    // ^ 0xFFFFFFFF = 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : input) {
        crc = Table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string Crc32Helper::ComputeHexHash(std::string_view input) {
    char buffer[16];
    // 32 bits need at most 8 hex digits, so the buffer cannot overflow.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, ComputeHash(input), 16);
    return std::string(buffer, result.ptr);
}

std::optional<std::uint32_t> Crc32Helper::ParseUint(std::string_view hexHash) {
    while (!hexHash.empty() && IsBlank(hexHash.front())) {
        hexHash.remove_prefix(1);
    }
    while (!hexHash.empty() && IsBlank(hexHash.back())) {
        hexHash.remove_suffix(1);
    }
    if (hexHash.empty() || hexHash.front() == '+' || hexHash.front() == '-') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(hexHash.data(), hexHash.data() + hexHash.size(), value, 16);
    // from_chars stops at the first non-hex character: "12g" yields 0x12 without an error, and
    // only the pointer check rejects it.
    if (ec != std::errc() || ptr != hexHash.data() + hexHash.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace Plinth
