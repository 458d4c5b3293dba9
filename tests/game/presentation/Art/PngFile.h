/*
 * Turns a texture into a PNG file built wholly in memory and then written in one go. Pixels become
 * filter-prefixed rows, the rows are wrapped in a zlib stream of stored blocks, and that stream
 * goes out as the single IDAT chunk between IHDR and IEND. The CRC helper closes each chunk, while
 * a separate Adler-32 sum closes the zlib stream.
 */
#pragma once
// A minimal PNG writer for looking at painted pictures in tests: RGBA8, no filtering,
// stored (uncompressed) deflate blocks.
#include "platform/engine/Sprite.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BpTest {

// Returns the running register without the final inversion, so a result can be passed back in as
// crc to continue over more data. The caller must XOR the finished value with 0xFFFFFFFF.
inline std::uint32_t PngCrc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc;
}

inline bool WritePng(const std::filesystem::path& path, const Engine::TextureData& texture) {
    auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v >> 24));
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
    };
    // The length counts the data alone, whereas the CRC covers the type and the data but not the
    // length. That is why type and data are joined in body first.
    auto chunk = [&](std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
        put32(out, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        put32(out, PngCrc(body.data(), body.size()) ^ 0xFFFFFFFFu);
    };

    std::vector<std::uint8_t> raw;
    // One extra byte per row holds the filter type: a 2 by 2 picture takes 2 * (2 * 4 + 1) = 18
    // bytes.
    raw.reserve(static_cast<std::size_t>(texture.Height) * (static_cast<std::size_t>(texture.Width) * 4 + 1));
    for (int y = 0; y < texture.Height; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < texture.Width; ++x) {
            const std::uint32_t p = texture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width) + static_cast<std::size_t>(x)];
            raw.push_back(static_cast<std::uint8_t>(p >> 24));
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // Adler-32 over the uncompressed rows, filter bytes included. Reducing at every step keeps
    // both sums below 65521, so b fits the upper 16 bits when they are joined.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, with
    // only the second flagged as last. The at == 0 case lets empty input still produce one final
    // block of length 0.
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        zlib.push_back(last ? 1 : 0);
        // Deflate wants the length low byte first, followed by its complement, unlike the
        // big-endian numbers put32 writes.
        zlib.push_back(static_cast<std::uint8_t>(n));
        zlib.push_back(static_cast<std::uint8_t>(n >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~n));
        zlib.push_back(static_cast<std::uint8_t>(~n >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (last) {
            break;
        }
    }
    put32(zlib, (b << 16) | a);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(texture.Width));
    put32(header, static_cast<std::uint32_t>(texture.Height));
    // 8 bits per channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib);
    chunk(out, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

} // namespace BpTest
