#pragma once
// The block shapes. Which of them occur, and their forms, come from the configuration's block
// data; the values are stored in saves, so they never change.
#include <cstdint>

namespace BlockPuzzle {

enum class Shape : std::int32_t {
    Invalid = -1,
    A = 0,
    B = 1,
    BB = 2,
    C = 3,    ///< a vertical bar of three (the tutorial relies on it)
    CC = 4,   ///< a horizontal bar of three (the tutorial relies on it)
    CCC = 5,
    CCCC = 6,
    C5 = 7,
    D = 8,
    DD = 9,
    DDD = 10, ///< a 2 by 2 square (the tutorial relies on it)
    DDDD = 11,
    D5 = 12,
    D6 = 13,
    D7 = 14,
    D8 = 15,
    D9 = 16,
    D10 = 17,
    E = 18,
    EE = 19,
    EEE = 20,
    EEEE = 21,
    E5 = 22,
    F = 23,
    G = 24,
    V = 25,
    X = 26,
    XX = 27,
    Y = 28,
    Z = 29,
    ZZ = 30,
};

} // namespace BlockPuzzle
