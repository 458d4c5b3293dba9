#pragma once
// The nesting limit for JSON read from outside (remote values, saves, dictionaries, the
// SDK stand-ins' files) and a scan that tests it before anything parses the text. The
// JSON library parses without recursion, but printing, copying and reading into records
// recurse once per level, so a value nested some thousands deep overflows the stack.
// The scan itself is one linear pass with no recursion. Any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Arrays and objects may nest this deep (a top-level object counts as one level).
inline constexpr int MaxJsonDepth = 64;

struct JsonDepthScan {
    bool TooDeep = false;
    std::size_t Offset = 0; ///< the byte whose bracket first went past the limit
    int Limit = MaxJsonDepth;

    /// "nested deeper than 64 levels (at byte 4711)", for the refusal's log line.
    std::string Describe() const;
};

/// Counts [ and { outside strings (escapes honoured) and // or /* */ comments, stopping at
/// the first bracket past `limit`. Says nothing of whether the text is valid JSON.
JsonDepthScan ScanJsonDepth(std::string_view text, int limit = MaxJsonDepth);

} // namespace Engine
