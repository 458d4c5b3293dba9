#include "platform/engine/JsonDepth.h"

namespace Engine {

std::string JsonDepthScan::Describe() const {
    return "nested deeper than " + std::to_string(Limit) + " levels (at byte " + std::to_string(Offset) + ")";
}

JsonDepthScan ScanJsonDepth(std::string_view text, int limit) {
    JsonDepthScan scan;
    scan.Limit = limit;
    int depth = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skip the string; a backslash hides the character after it, so \" does not end it.
            for (++i; i < size && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
        } else if (c == '/' && i + 1 < size && text[i + 1] == '/') {
            while (i < size && text[i] != '\n') {
                ++i;
            }
        } else if (c == '/' && i + 1 < size && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? size : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                scan.TooDeep = true;
                scan.Offset = i;
                return scan;
            }
        } else if (c == ']' || c == '}') {
            // A stray closer makes the text invalid, which the parser reports; it must not
            // lower the count below zero and so let deeper nesting through.
            if (depth > 0) {
                --depth;
            }
        }
    }
    return scan;
}

} // namespace Engine
