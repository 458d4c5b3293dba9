#include "Plinth/Serialization/Base64.h"

#include "Plinth/Serialization/DataFormatException.h"

#include <array>
#include <cstdint>

namespace Plinth::Serialization::Base64 {

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int Invalid = -1;
constexpr int Padding = -2;
constexpr int Space = -3;

constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    for (auto& entry : table) {
        entry = Invalid;
    }
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    }
    table['='] = Padding;
    table[' '] = Space;
    table['\t'] = Space;
    table['\r'] = Space;
    table['\n'] = Space;
    return table;
}

constexpr std::array<int, 256> Table = MakeTable();

[[noreturn]] void Fail(const char* what) {
    throw Base64Exception(std::string("The input is not a valid Base64 string: ") + what);
}

} // namespace

std::string Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16) |
                                (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int inGroup = 0;     // characters of the current group of four, padding included
    int padding = 0;     // "=" seen so far; only the end of the text may follow them
    for (const char c : text) {
        const int value = Table[static_cast<unsigned char>(c)];
        if (value == Space) {
            continue;
        }
        if (value == Invalid) {
            Fail("it contains a character outside the Base64 alphabet");
        }
        if (value == Padding) {
            // "=" may only fill the third and fourth places of the last group.
            if (inGroup < 2) {
                Fail("misplaced padding");
            }
            ++padding;
            ++inGroup;
        } else {
            if (padding > 0) {
                Fail("data after padding");
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
            ++inGroup;
        }
        if (inGroup == 4) {
            if (padding == 0) {
                out += static_cast<char>((group >> 16) & 0xFF);
                out += static_cast<char>((group >> 8) & 0xFF);
                out += static_cast<char>(group & 0xFF);
            } else if (padding == 1) {
                group <<= 6;
                out += static_cast<char>((group >> 16) & 0xFF);
                out += static_cast<char>((group >> 8) & 0xFF);
            } else {
                group <<= 12;
                out += static_cast<char>((group >> 16) & 0xFF);
            }
            group = 0;
            inGroup = 0;
            if (padding > 0) {
                padding = 3; // closed: any further character is an error
            }
        }
    }
    if (inGroup != 0) {
        Fail("its length is not a multiple of four");
    }
    return out;
}

} // namespace Plinth::Serialization::Base64
