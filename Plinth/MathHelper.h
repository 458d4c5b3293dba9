#pragma once
// Hexadecimal digits and small integer helpers used by the colour and debug texts.
#include <cstdint>
#include <string>

namespace Plinth {

class MathHelper {
public:
    /// '0'-'9' give 0-9, 'A'-'F' and 'a'-'f' give 10-15, anything else 15.
    static int HexToDecimal(char ch);
    /// 'F' above 15, 'A'-'F' for 10-15, '0' + num otherwise (so negatives fall below '0').
    static char DecimalToHexChar(int num);
    /// The low 8, 24 or all 32 bits as two, six or eight upper-case digits.
    static std::string DecimalToHex8(std::int32_t num);
    static std::string DecimalToHex24(std::int32_t num);
    static std::string DecimalToHex32(std::int32_t num);
    /// The lowest `bits` bits from the highest down, with one blank written before bits 23,
    /// 15 and 7 (so a count of 8, 16 or 24 starts with a blank); empty below 1 bit.
    static std::string IntToBinary(std::int32_t val, int bits);
    /// Whole mebibytes, truncated toward zero.
    static std::int64_t BytesToMBytes(std::int64_t bytes);
    /// value + 1, or 0 once that reaches `length`.
    static int Repeat(int value, int length);
};

} // namespace Plinth
