#pragma once
// JSON texts nested to a chosen depth, for tests of the nesting limit on outside data.
#include <cstddef>
#include <string>

namespace BpTest {

/// `depth` arrays, one inside the other, around `core`: NestedArrays(2, "1") is [[1]].
inline std::string NestedArrays(std::size_t depth, const std::string& core = "") {
    std::string text;
    text.reserve(depth * 2 + core.size());
    text.append(depth, '[');
    text += core;
    text.append(depth, ']');
    return text;
}

/// An object holding `member` whose value is nested `valueDepth` deep; the whole text is
/// one level deeper than the value.
inline std::string ObjectWithNestedMember(const std::string& member, std::size_t valueDepth) {
    return "{\"" + member + "\":" + NestedArrays(valueDepth) + "}";
}

} // namespace BpTest
