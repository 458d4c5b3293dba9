#include "Plinth/Modules/WebResources/MD5.h"

#include "platform/engine/Digest.h"

#include <cstdint>

namespace Plinth::Modules::WebResources {
namespace {

// The length of the UTF-8 sequence that starts with `lead`, and whether it is a valid
// start; 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

std::string MD5::ToAsciiBytes(std::string_view input) {
    std::string bytes;
    bytes.reserve(input.size());
    std::size_t i = 0;
    while (i < input.size()) {
        const auto lead = static_cast<unsigned char>(input[i]);
        if (lead < 0x80) {
            bytes.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const int length = SequenceLength(lead);
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= input.size();
        for (int k = 1; whole && k < length; ++k) {
            whole = IsContinuation(static_cast<unsigned char>(input[i + static_cast<std::size_t>(k)]));
        }
        if (!whole) {
            bytes.push_back('?'); // a stray byte stands for one unknown character
            ++i;
            continue;
        }
        // A character beyond the 16-bit range is two UTF-16 units, each one "?".
        bytes.append(length == 4 ? "??" : "?");
        i += static_cast<std::size_t>(length);
    }
    return bytes;
}

std::string MD5::Hash(std::string_view input) {
    const auto digest = Engine::Digest::Md5(ToAsciiBytes(input));
    if (!digest) {
        return {};
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (const std::uint8_t byte : *digest) {
        text.push_back(Hex[byte >> 4]);
        text.push_back(Hex[byte & 0x0F]);
    }
    return text;
}

} // namespace Plinth::Modules::WebResources
