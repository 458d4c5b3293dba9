/*
 * Converts numbers to hexadecimal or binary text and back by plain digit arithmetic, keeping no
 * state. The fixed-width hexadecimal conversions go through unsigned values and share one digit
 * writer.
 */
#include "Plinth/MathHelper.h"

namespace Plinth {

namespace {

std::string HexDigits(std::uint32_t value, int count) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(count), '0');
    // Fills from the right, four bits per digit, so short values come out padded with zeros: 0x2F
    // with six digits gives "00002F".
    for (int i = count - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = Digits[value & 0xFu];
        value >>= 4;
    }
    return text;
}

} // namespace

int MathHelper::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    return 15;
}

char MathHelper::DecimalToHexChar(int num) {
    if (num > 15) {
        return 'F';
    }
    if (num > 9) {
        return static_cast<char>('A' + num - 10);
    }
    return static_cast<char>('0' + num);
}

std::string MathHelper::DecimalToHex8(std::int32_t num) {
    // Going through unsigned makes negatives wrap to their two's complement bits, so -1 gives "FF"
    // and 256 gives "00".
    return HexDigits(static_cast<std::uint32_t>(num) & 0xFFu, 2);
}

std::string MathHelper::DecimalToHex24(std::int32_t num) {
    return HexDigits(static_cast<std::uint32_t>(num) & 0xFFFFFFu, 6);
}

std::string MathHelper::DecimalToHex32(std::int32_t num) { return HexDigits(static_cast<std::uint32_t>(num), 8); }

std::string MathHelper::IntToBinary(std::int32_t val, int bits) {
    std::string text;
    auto value = static_cast<std::uint32_t>(val);
    for (int i = bits; i > 0;) {
        // Here i is still one above the bit about to be written, so 8 puts the blank before bit 7:
        // 5 with 8 bits gives " 00000101".
        if (i == 8 || i == 16 || i == 24) {
            text += ' ';
        }
        --i;
        // Counts above 32 wrap like a 32-bit shift does.
        text += ((value >> (i & 31)) & 1u) != 0 ? '1' : '0';
    }
    return text;
}

std::int64_t MathHelper::BytesToMBytes(std::int64_t bytes) { return bytes / 1048576; }

int MathHelper::Repeat(int value, int length) {
    int next = value + 1;
    return next < length ? next : 0;
}

} // namespace Plinth
